#pragma once

#include <QHash>
#include <QList>
#include <QWidget>

class AnimalInfoFrame;
class GalleryCanvas;
class NewPixLabel;
class QGridLayout;
class QScrollArea;

// The photo page: the current stock animal's gallery, three frames a row, one
// of which may be marked as the main picture the base-data page shows. There
// is always a blank frame to add a picture in.
class PhotoWidget : public QWidget
{
    Q_OBJECT
public:
    explicit PhotoWidget(QWidget *parent = nullptr);

    // The page protocol.
    void loadAnimal(const QString &id);
    void clearAnimal();
    void refreshInfo(const QString &id);

    const QList<NewPixLabel *> &frames() const { return m_frames; }
    NewPixLabel *frame(const QString &key) const { return m_keys.value(key); }
    NewPixLabel *markedFrame() const { return m_marked; }
    GalleryCanvas *canvas() const { return m_canvas; }
    int rowMarker() const { return m_rowMarker; }

public slots:
    void reloadStammPicInMainview(const QString &key);
    void resetStammPicture();

private:
    void deleteFrames();
    NewPixLabel *addFrame(const QString &path, const QString &caption, bool blank, int row, int slot);
    void addBlankRow(int row);
    void markFromList(const QList<int> &pix);
    void mark(NewPixLabel *frame);

    QString m_id;
    QList<NewPixLabel *> m_frames;
    QHash<QString, NewPixLabel *> m_keys;
    NewPixLabel *m_marked = nullptr;
    int m_rowMarker = 0;
    int m_rowsShown = 0;
    AnimalInfoFrame *m_info = nullptr;
    QGridLayout *m_grid = nullptr;
    QScrollArea *m_scroll = nullptr;
    GalleryCanvas *m_canvas = nullptr;
};
