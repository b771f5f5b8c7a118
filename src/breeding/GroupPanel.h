#pragma once

class QFrame;
class QWidget;

// The light blue sunken panel that holds the fields of the breeding-group dialogs.
QFrame *makeGroupPanel(QWidget *parent);
