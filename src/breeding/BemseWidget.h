#pragma once

#include "KeptValue.h"
#include "LitterRemarks.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class BemseFrame;
class PixLabel;
class QFrame;
class QGridLayout;
class QTextEdit;

// The remarks and photos page of the litter dialog: the litter's remark and
// group photo, and below them one frame per young with its own remark and
// photo. Edits stay in memory until the litter is saved.
class BemseWidget : public QWidget
{
    Q_OBJECT

public:
    BemseWidget(QWidget *parent, const QString &litterId);

    void addJungtier(const QString &number, const QString &caption);
    void removeJungtier(const QString &number);
    void setJungtierCaption(const QString &number, const QString &caption);
    // What the page holds, for the litter save.
    LitterRemarks remarks() const;
    // A remark or photo differs from what was loaded (a new young's frame counts).
    bool edited() const;

    const QList<BemseFrame *> &frames() const { return m_frames; }
    QGridLayout *frameGrid() const { return m_grid; }
    QTextEdit *remarkField() const { return m_remark; }
    PixLabel *groupPhoto() const { return m_photo; }
    const QString &groupPhotoPath() const { return m_photoPath; }

    // The question-mark picture shown where there is no photo.
    static QPixmap noPicture();

signals:
    void changes();

public slots:
    void sendChanges();
    void modPhoto();
    void openFullPixer(const QString &path);

private:
    void place(BemseFrame *frame, int position);
    BemseFrame *frameOf(const QString &number) const;

    QString m_litterId;
    QString m_photoPath;
    QString m_storedPhoto;
    KeptValue m_storedRemark;
    QStringList m_youngIds;
    QStringList m_numbers;
    QList<BemseFrame *> m_frames;
    QHash<QString, int> m_positions;
    QTextEdit *m_remark = nullptr;
    PixLabel *m_photo = nullptr;
    QFrame *m_inner = nullptr;
    QGridLayout *m_grid = nullptr;
};
