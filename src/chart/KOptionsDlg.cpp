/*
 * Builds a dialog with a single spin box for the picture quality, from 1 to 100, filled from the
 * stored setting. The value is written back only when OK is pressed, so a cancelled dialog changes
 * nothing.
 */
#include "KOptionsDlg.h"

#include "ChartSettings.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

KOptionsDlg::KOptionsDlg(QWidget *parent)
    : ChartOptionsDialog(parent), m_quality(new QSpinBox)
{
    setWindowTitle(tr("Grafik-Einstellungen"));
    // 100 means uncompressed and 1 means fully compressed, as the dialog's hint says. The value
    // goes to QPixmap::save when a picture is saved.
    m_quality->setRange(1, 100);
    m_quality->setSingleStep(1);
    m_quality->setValue(ChartSettings::instance().intValue(ChartSettings::PictureQuality));

    auto *group = new QGroupBox(tr("Grafikqualität (Speicherung/Drucken, nur JPEG/PNG):"));
    auto *groupLayout = new QVBoxLayout(group);
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("Qualität:")));
    row->addWidget(m_quality);
    groupLayout->addLayout(row);
    groupLayout->addWidget(new QLabel(tr("Unkomprimiert (100), vollkomprimiert (1)")));

    // The group box becomes the dialog's panel, under the base dialog's buttons.
    setPanel(group);
}

void KOptionsDlg::ok_pressed()
{
    // Stored before accept, so the next picture save already uses it.
    ChartSettings::instance().setInt(ChartSettings::PictureQuality, m_quality->value());
    accept();
}

#include "moc_KOptionsDlg.cpp"
