#pragma once

#include <QFrame>
#include <QString>

class PixLabel;
class QLabel;
class QTextEdit;

// One young animal on the remarks page of the litter dialog: a caption, its
// remark and its photo, edited in memory until the litter is saved.
class BemseFrame : public QFrame
{
    Q_OBJECT

public:
    // An empty young ID stands for a young that is not saved yet.
    BemseFrame(QWidget *parent, const QString &youngId, const QString &number);

    void setCaption(const QString &number, const QString &caption);
    const QString &number() const { return m_number; }
    const QString &photoPath() const { return m_photoPath; }
    QString remark() const;
    QLabel *caption() const { return m_caption; }
    QTextEdit *remarkField() const { return m_remark; }
    PixLabel *photo() const { return m_photo; }

signals:
    void inputChanged();

public slots:
    void openFullPixer(const QString &path);
    void modPhoto();
    void changed();

private:
    QString m_number;
    QString m_youngId;
    QString m_photoPath;
    QLabel *m_caption = nullptr;
    QTextEdit *m_remark = nullptr;
    PixLabel *m_photo = nullptr;
};
