#pragma once

#include <QHash>
#include <QObject>
#include <QString>

// Which animal is current, which page is visible and which pages have already
// loaded the current animal: only the visible page loads, the others when shown.
class ControlUnit : public QObject
{
public:
    explicit ControlUnit(QObject *parent = nullptr) : QObject(parent) {}

    void setCurrentView(int view) { m_view = view; }
    int currentView() const { return m_view; }

    void setLoaded(int view) { m_loaded.insert(view, true); }
    bool isLoaded(int view) const { return m_loaded.value(view, false); }

    // A new animal: no page has loaded it yet.
    void setCurrentAnimal(const QString &key);
    // The key only; the loaded flags stay.
    void clearCurrentAnimal() { m_animal = QLatin1String(""); }
    const QString &currentAnimal() const { return m_animal; }

private:
    int m_view = 0;
    QString m_animal;
    QHash<int, bool> m_loaded;
};
