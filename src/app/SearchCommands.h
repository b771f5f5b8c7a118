#pragma once

#include <QString>

#include <memory>

class MausMain;
class SearchWidget;

// The free-standing search window, kept from its first use to the end of the
// program, and the whole-database lookup of one animal.
class SearchCommands
{
public:
    explicit SearchCommands(MausMain &window);
    ~SearchCommands();

    void search();
    void extendedSearchFromMLW(const QString &text, int restriction, int criterion, int target);
    void allLinksFor();
    // Follows a jump target of the lookup for its chosen animal.
    void followLookupTarget(const QString &target, const QString &animal);

    SearchWidget *searchWindow() const { return m_window.get(); }

private:
    MausMain &m_main;
    std::unique_ptr<SearchWidget> m_window;
};
