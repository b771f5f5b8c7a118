#pragma once

#include "COLOR_.h"

#include <QDialog>

#include <optional>

class BaseDataForm;
struct HERKUNFT_;
struct STAMMTIER_;

// The dialog in which a new stock animal is entered, empty or prefilled from a
// young animal of one of the user's litters. "&Speichern" checks the input,
// stores the animal with its colour row, extra data and purchase record, and
// closes; the caller then reads the new key.
class MausDataDlg : public QDialog
{
    Q_OBJECT
public:
    explicit MausDataDlg(QWidget *parent);

    // Fills the form from the young animal (litter key, "j", number); the
    // save then links the young to the new animal in the same change.
    void loadJungtier(const QString &young);

    QString newId() const { return m_newId; }
    bool newHerkunftAdded() const { return m_newHerkunftAdded; }

public slots:
    void ok_pressed();
    bool addNewData();
    void changesHerkunft(const QString &designation);
    void showColorSelector();
    void calcOhrmarke();
    void searchAName();

private:
    void tidyName();
    bool refuseDuplicateName();
    // Asks how to store the typed new origin: its ID when it was entered in
    // its own dialog; storeWithSave when the save is to store it.
    QString addNewOrigin(const QString &designation, bool &storeWithSave);
    // The typed origin as the save stores it by its designation.
    HERKUNFT_ newOrigin(const QString &designation) const;
    QString askNewOrigin(const QString &designation);
    std::optional<HERKUNFT_> askKennelName(const QString &designation, STAMMTIER_ &animal);
    COLOR_ coloursOfEntry() const;

    BaseDataForm *m_form = nullptr;
    COLOR_ m_colour;
    QString m_young;
    QString m_newId;
    bool m_newHerkunftAdded = false;
};
