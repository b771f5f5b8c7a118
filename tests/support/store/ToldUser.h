#pragma once

#include "StoreReporter.h"

#include <QStringList>

// What the user is told while it lives: the store's reports and every message
// box, in the order shown, as "title | text". Boxes are answered with their
// first button, as a user going on would.
class ToldUser : public StoreReporter
{
public:
    ToldUser();
    ~ToldUser() override;

    void warning(const QString &title, const QString &text) override;
    void information(const QString &title, const QString &text) override;
    void progressStart(const QString &, const QString &, const QString &, int, int) override {}
    void progressValue(int) override {}
    void progressEnd() override {}

    QStringList messages;
};
