#pragma once

class QLabel;
class QString;
class QWidget;

// A label that shows a stored value as the text it is: markup in it is drawn
// as written, never as rich text, so that "<b>" stays "<b>" and an image
// tag loads no file.
class PlainLabel
{
public:
    static QLabel *create(const QString &text, QWidget *parent);
    // An empty label for a value set later.
    static QLabel *create(QWidget *parent);
};
