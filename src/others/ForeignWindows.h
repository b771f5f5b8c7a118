#pragma once

#include "COLOR_.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

// Windows and data of higher libraries that the entry dialogs and managers of
// foreign-bred and guest animals use: the breed and colour choice, the eye
// colours of the colour base, the pedigree print preview and the certificate
// of descent. The main window installs them; a button whose window is not
// there stays disabled.
class ForeignWindows
{
public:
    using ChooseColour = std::function<std::optional<COLOR_>(QWidget *parent, const COLOR_ &colour)>;
    using EyeColours = std::function<QStringList()>;
    using ShowAnimal = std::function<void(QWidget *parent, const QString &key)>;

    static ChooseColour &chooseColour();
    static EyeColours &eyeColours();
    static ShowAnimal &pedigreeSheet();
    static ShowAnimal &certificate();
};
