#pragma once

#include <QValidator>

// A one-line field holds no tab, line break or other control character: what
// is typed or pasted shows, and is stored, with a blank in its place. The text
// fields of the editors take their input through this rule (ColumnLimit gives
// it to them).
class OneLineText : public QValidator
{
    Q_OBJECT

public:
    explicit OneLineText(QObject *parent);

    State validate(QString &input, int &pos) const override;

    // The text with a blank for each control character (C0, DEL, line and paragraph separators).
    static QString blanked(QString text);
};
