#pragma once

class MausMain;

// The windows of the sales subsystem that the main window opens: the order book.
class SalesCommands
{
public:
    SalesCommands(MausMain &window, int desktopWidth);

    // The order book; an animal it hands back becomes the current one.
    void doTheAuftrag();

private:
    MausMain &m_window;
    int m_desktopWidth;
};
