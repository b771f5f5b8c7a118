#pragma once

#include <QWizardPage>

class PixLabel;

// An optional picture of the new animal, chosen by clicking the picture label.
class PhotoPage : public QWizardPage
{
    Q_OBJECT
public:
    explicit PhotoPage(QWidget *parent);
    int nextId() const override;

    QString picturePath() const { return m_path; } // empty when none was chosen

public slots:
    void loadPix();

private:
    PixLabel *m_picture = nullptr;
    QString m_path;
};
