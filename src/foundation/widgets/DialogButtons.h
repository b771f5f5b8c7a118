#pragma once

#include <QPushButton>
#include <QWidget>

class QDialog;
class QHBoxLayout;
class QIcon;

// The row of buttons at the foot of a dialog: what stands left of a stretch,
// then the buttons in the order added. The standard buttons carry the texts of
// ButtonTexts and are wired to the dialog's accept() and reject() until a
// dialog sends them to a slot of its own. The order is fixed, whatever the
// desktop's habit (a QDialogButtonBox would follow it), and the row chooses no
// default button: QDialog's own rule applies, as for a row built by hand.
class DialogButtons : public QWidget
{
    Q_OBJECT

public:
    // "&Übernehmen" then "&Abbrechen".
    static DialogButtons *okCancel(QDialog *dialog);
    // "&Übernehmen" then "&Schließen".
    static DialogButtons *okClose(QDialog *dialog);
    // "&Schließen" alone.
    static DialogButtons *closeOnly(QDialog *dialog);

    // An empty row inside the dialog; the dialog places it in its layout.
    explicit DialogButtons(QDialog *dialog);

    QPushButton *addOk();     // "&Übernehmen", wired to accept()
    QPushButton *addCancel(); // "&Abbrechen", wired to reject()
    QPushButton *addClose();  // "&Schließen", wired to reject()
    // A button of the dialog's own, right of the stretch and not wired.
    QPushButton *addButton(const QString &text);
    QPushButton *addButton(const QIcon &icon, const QString &text);
    // Space right of the stretch, between the buttons added before and after.
    void addSpacing(int size);
    // A widget of the dialog's own right of the stretch, before the buttons added after it.
    void addRight(QWidget *widget);
    // Left of the stretch, in the order added.
    void addLeft(QWidget *widget);
    void addLeftSpacing(int size);
    // A second stretch left of the row's own: the widgets added left after it stand midway.
    void addLeftStretch();

    // Null where the row has no such button; cancel() is the rejecting one.
    QPushButton *ok() const { return m_ok; }
    QPushButton *cancel() const { return m_cancel; }

    // Makes the rejecting button the default with the focus, so that Enter in a
    // text field of the dialog does not take OK.
    void preferCancel();

    // Sends OK or the rejecting button to a slot of the dialog instead.
    template <typename Receiver, typename Slot> void onOk(Receiver *receiver, Slot slot)
    {
        Q_ASSERT(m_ok);
        disconnect(m_okWiring);
        m_okWiring = connect(m_ok, &QPushButton::clicked, receiver, slot);
    }
    template <typename Receiver, typename Slot> void onCancel(Receiver *receiver, Slot slot)
    {
        Q_ASSERT(m_cancel);
        disconnect(m_cancelWiring);
        m_cancelWiring = connect(m_cancel, &QPushButton::clicked, receiver, slot);
    }

private:
    QPushButton *addRejecting(const QString &text);

    QDialog *m_dialog;
    QHBoxLayout *m_row;
    int m_leftCount = 0; // widgets and spacings before the stretch
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    QMetaObject::Connection m_okWiring;
    QMetaObject::Connection m_cancelWiring;
};

