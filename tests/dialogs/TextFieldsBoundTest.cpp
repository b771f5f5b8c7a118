// The check the editor tables run on every window's one-line fields finds
// what it is there to find: an unbound field, and a window in which it finds
// no field at all, whose fields would otherwise pass unchecked.
#include "ColumnLimit.h"
#include "DataFolderBuilder.h"
#include "DateEdit.h"
#include "EditorRoundTrip.h"
#include "TextFieldCase.h"

#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

namespace {

// A window whose fields a user cannot type text into: a read-only line and a date.
std::unique_ptr<QWidget> windowWithoutTextFields()
{
    auto window = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(window.get());
    auto *shown = new QLineEdit(window.get());
    shown->setReadOnly(true);
    layout->addWidget(shown);
    layout->addWidget(new DateEdit(window.get()));
    return window;
}

std::unique_ptr<QWidget> windowWith(int unbound)
{
    auto window = std::make_unique<QWidget>();
    auto *bound = new QLineEdit(window.get());
    bound->setObjectName(QStringLiteral("search"));
    ColumnLimit::noColumn(bound);
    for (int i = 0; i < unbound; ++i)
        new QLineEdit(window.get());
    return window;
}

EditorOpening openingWithoutTextFields()
{
    return {"WithoutTextFields", [](DataFolderBuilder &) {}, [] { return windowWithoutTextFields(); }};
}

// An editor of the round-trip tables listed without one-line text fields.
EditorRoundTrip listedWithoutTextFields(std::function<std::unique_ptr<QWidget>()> open)
{
    return {"Listed", [](DataFolderBuilder &) {}, std::move(open), [](QWidget &) {}, {}, {},
            EditorRoundTrip::WithoutTextFields};
}

} // namespace

TEST(TextFieldsBound, AWindowWithoutTextFieldsFails)
{
    for (const auto &window : {std::make_unique<QWidget>(), windowWithoutTextFields()}) {
        const testing::AssertionResult checked = textFieldsBound(*window);
        EXPECT_FALSE(checked);
        EXPECT_STREQ(checked.message(), "QWidget: no one-line text field found, so none was checked");
    }
    EXPECT_NONFATAL_FAILURE(checkTextFieldsBound(openingWithoutTextFields()), "no one-line text field found");
}

TEST(TextFieldsBound, AnUnboundFieldFailsAndBoundOnesPass)
{
    EXPECT_TRUE(textFieldsBound(*windowWith(0)));
    const testing::AssertionResult checked = textFieldsBound(*windowWith(1));
    EXPECT_FALSE(checked);
    EXPECT_STREQ(checked.message(), "QWidget/QLineEdit: bound to no column");
}

// A window listed without text fields is checked to have none: one that has
// them is listed with them, so that they are checked.
TEST(TextFieldsBound, AWindowListedWithoutTextFieldsHasNone)
{
    checkTextFieldsBound(listedWithoutTextFields([] { return windowWithoutTextFields(); }));
    EXPECT_NONFATAL_FAILURE(checkTextFieldsBound(listedWithoutTextFields([] { return windowWith(0); })),
                            "QWidget/search");
}
