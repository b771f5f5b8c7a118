#pragma once

#include "KeptValue.h"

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
    QString remark() const; // as stored while the shown text is unchanged
    // The remark or photo differs from the stored one, or the young is not stored yet.
    bool edited() const;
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
    QString m_storedPhoto;
    KeptValue m_storedRemark;
    QLabel *m_caption = nullptr;
    QTextEdit *m_remark = nullptr;
    PixLabel *m_photo = nullptr;
};
