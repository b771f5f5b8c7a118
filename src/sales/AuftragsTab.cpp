#include "AuftragsTab.h"

AuftragsTab::AuftragsTab(QWidget *parent) : QWidget(parent) {}

void AuftragsTab::animalHandedOver(const QString &) {}

void AuftragsTab::animalEntriesChanged(const QString &) {}

void AuftragsTab::selectAndOpenAnfrage(const QString &) {}

void AuftragsTab::selectAbnehmer(const QString &, int) {}
