#pragma once

class MausMain;

// The windows of the sales subsystem that the main window opens: the order book,
// the buyer directory, the global address book and the sales contract.
class SalesCommands
{
public:
    SalesCommands(MausMain &window, int desktopWidth);

    // The order book; an animal it hands back becomes the current one.
    void doTheAuftrag();
    // The buyer directory; an animal it hands back becomes the current one.
    void abnehmerVer();
    // The address book over origins, buyers, general addresses and vets.
    void globalAdressen();
    // The sales contract for an animal and a buyer.
    void vertragsText();

private:
    MausMain &m_window;
    int m_desktopWidth;
};
