/*
 * Base of the order-book tabs; both selection hooks do nothing unless a tab overrides them.
 */
#include "AuftragsTab.h"

AuftragsTab::AuftragsTab(QWidget *parent) : QWidget(parent) {}

void AuftragsTab::selectAndOpenAnfrage(const QString &) {}

void AuftragsTab::selectAbnehmer(const QString &, int) {}

#include "moc_AuftragsTab.cpp"
