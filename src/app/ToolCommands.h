#pragma once

class MausMain;

// The windows the menus open on their own: settings, modules, personal data,
// name suggestions, breeds and genes lists, the certificate captions, the
// chart window and the pedigree companion.
class ToolCommands
{
public:
    explicit ToolCommands(MausMain &window) : m_window(window) {}

    void setOptions();
    void modules();
    void allNames();
    void doBreedColor();
    void doGenes();
    void doTranslate();
    void myVer();
    void openDiagramm();
    void stammbaumDeLuxe();

private:
    MausMain &m_window;
};
