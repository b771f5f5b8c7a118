#pragma once

#include "AnimalPageSave.h"
#include "COLOR_.h"
#include "KeptFields.h"
#include "Result.h"
#include "STAMMTIER_.h"

#include <QFrame>

#include <optional>

class BaseDataForm;
class PixLabel;
class QPushButton;
class StatusWidget;

// Page 0 of the main window: the base data of the current stock animal. The
// first edit switches it from viewing into editing; "&Speichern" checks and
// stores the edits, "&Abbrechen" drops them.
class MausData : public QFrame
{
    Q_OBJECT
public:
    explicit MausData(QWidget *parent);

    // Page protocol of the main window.
    void openKunden(const QString &key);
    void clearAnimal();
    bool hasAnimal() const;
    void reloadHerkunftsList(const QString &designation);
    // True while edits are pending after the question: keep the current animal.
    bool checkUnsavedChanges();
    // False while edits are pending after the question: do not end the program.
    bool checkBeforeExit();
    void askSaveChanges();
    bool isEditing() const { return m_editing; }
    StatusWidget *statusPanel() const { return m_status; }

public slots:
    void reloadThePix();
    void loadPix();
    void showColorSelector();
    void calcOhrmarke();
    void overwriteData();
    void cancelOperation();
    void changesName(const QString &text);
    void changesGeschlecht(const QString &text);
    void changesStamm(const QString &text);
    void changesHerkunft(const QString &text);
    void changesColor(const QString &text);
    void changesEyes(const QString &text);
    void changesExtern(uint what);

signals:
    void openNewTierByMDW(const QString &key, bool isNew);
    void goToTheGallery();
    void showKastrat(bool castrate);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Marks
    {
        bool base = false;
        bool colour = false;
        bool origin = false;
        bool name = false;
        bool status = false;
    };

    QWidget *buildPictureColumn();
    void connectFields();
    void followStore();
    void reloadOrigins();
    void reloadAnimal();
    void showAnimal(const QString &key, bool opening);
    void rememberShown();
    // The page shows something else than was loaded, or the status panel holds an edit.
    bool hasChanges() const;
    // The save buttons show while the page has changes.
    void followEdits();

    void enterEditMode();
    void leaveEditMode();
    bool showPicture(const QString &path, bool ask);
    void showPlaceholder();
    void showAge();
    void askCastrationDate();
    // False when the write failed (told by the store).
    bool storeCastrationDate(const QString &key, const QString &date);
    bool checkAnimalEdits();
    // What the save writes, from the page; the origin when it was typed.
    AnimalPageSave::Input pageInput(bool originTyped);
    bool isOriginTyped() const;
    std::optional<AnimalPageSave::Origin> pageOrigin();
    void takeIntoYoungCopy(AnimalPageSave::Input &input, const STAMMTIER_ &stored, bool colourChanged);
    STAMMTIER_ pageAnimal();
    // True when the origin's other kennel name, kept, is to be replaced by the page's; empty kept: nothing to ask.
    bool askKennelName(const AnimalPageSave::Origin &origin, const QString &kept);
    // False when the page's save was not kept.
    bool storePage(AnimalPageSave &save, const AnimalPageSave::Input &input);

    // Set while the page fills its own fields: their change signals are no edits.
    bool m_loading = false;
    bool m_editing = false;
    Marks m_marks;
    QString m_key;
    QString m_picturePath;
    STAMMTIER_ m_animal;
    COLOR_ m_colour;
    KeptFields m_fields; // what the page's fields showed of the stored animal

    BaseDataForm *m_form = nullptr;
    PixLabel *m_picture = nullptr;
    StatusWidget *m_status = nullptr;
    QFrame *m_editFrame = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_cancel = nullptr;
};
