#include "KOptionsDlg.h"

#include "ChartSettings.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

KOptionsDlg::KOptionsDlg(QWidget *parent)
    : QDialog(parent), m_quality(new QSpinBox)
{
    setWindowTitle(tr("Grafik-Einstellungen"));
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

    auto *panel = new QFrame;
    panel->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->addWidget(group);

    auto *apply = new QPushButton(tr("&Übernehmen"));
    auto *cancel = new QPushButton(tr("&Abbrechen"));
    cancel->setDefault(true);
    connect(apply, &QPushButton::clicked, this, &KOptionsDlg::ok_pressed);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(apply);
    buttons->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addLayout(buttons);
}

void KOptionsDlg::ok_pressed()
{
    ChartSettings::instance().setInt(ChartSettings::PictureQuality, m_quality->value());
    accept();
}
