/*
 * Records what the user would be told. It installs itself as the store's reporter and hooks every
 * message box, appending "title | text" for each box and answering it with 0. The destructor
 * removes the hook and leaves the store with no reporter at all.
 */
#include "ToldUser.h"

#include "MessageBoxes.h"
#include "ObjectDataStore.h"

ToldUser::ToldUser()
{
    ObjectDataStore::instance().setReporter(this);
    MessageBoxes::setHook([this](const MessageRequest &request) {
        messages.append(request.title + QStringLiteral(" | ") + request.text);
        return 0;
    });
}

ToldUser::~ToldUser()
{
    MessageBoxes::setHook({});
    ObjectDataStore::instance().setReporter(nullptr);
}

void ToldUser::warning(const QString &title, const QString &text)
{
    messages.append(title + QStringLiteral(" | ") + text);
}

void ToldUser::information(const QString &title, const QString &text)
{
    messages.append(title + QStringLiteral(" | ") + text);
}
