#pragma once

class MausMain;

// The windows of the sales subsystem that the main window opens: the order book,
// the buyer directory and the global address book.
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

private:
    MausMain &m_window;
    int m_desktopWidth;
};
