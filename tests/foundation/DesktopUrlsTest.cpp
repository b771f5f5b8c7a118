/*
 * Checks which links DesktopUrls passes on to the desktop. A hook installed with setHook stands in
 * for the desktop handler and records each URL it receives, so a test sees both the return value
 * and whether anything was handed on. openLink takes only http and https links with a host and
 * mailto links with an address and no attachment. openUrl hands on any URL and returns the hook's
 * answer.
 */
#include "DesktopUrls.h"

#include <gtest/gtest.h>

struct LinkCase
{
    const char *name;
    const char *url;
    bool opened;
};

class DesktopLinks : public ::testing::TestWithParam<LinkCase>
{
protected:
    void SetUp() override
    {
        // The hook always reports success, so a true result shows that openLink handed the link
        // on, and an empty list shows that it refused.
        DesktopUrls::setHook([this](const QUrl &url) {
            m_handed.append(url);
            return true;
        });
    }
    // Clearing the hook after each test keeps the lambda, which captures this fixture, from being
    // called once the fixture is gone.
    void TearDown() override { DesktopUrls::setHook({}); }

    QList<QUrl> m_handed;
};

TEST_P(DesktopLinks, OnlyWebAndMailLinksReachTheDesktop)
{
    const QUrl url(QString::fromLatin1(GetParam().url));
    EXPECT_EQ(DesktopUrls::openLink(url), GetParam().opened);
    if (GetParam().opened) {
        EXPECT_EQ(m_handed, QList<QUrl>{url});
    } else {
        EXPECT_TRUE(m_handed.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Schemes, DesktopLinks,
    ::testing::Values(LinkCase{"Https", "https://www.example.org/zucht?x=1", true},
                      LinkCase{"Http", "http://example.org", true},
                      LinkCase{"UpperCaseScheme", "HTTPS://example.org", true},
                      LinkCase{"Mail", "mailto:zucht@example.org", true},
                      LinkCase{"LocalFile", "file:///etc/passwd", false},
                      LinkCase{"MailWithAttachment", "mailto:zucht@example.org?attach=/etc/passwd", false},
                      LinkCase{"MailWithoutAddress", "mailto:", false},
                      LinkCase{"WebWithoutHost", "http:///etc/passwd", false},
                      LinkCase{"NoScheme", "liste.html", false},
                      LinkCase{"ProgramOwnScheme", "HK:12", false},
                      LinkCase{"Script", "javascript:alert(1)", false},
                      LinkCase{"Ftp", "ftp://example.org/datei", false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(DesktopUrls, OpenUrlHandsAnyUrlOnForTheProgramsOwnFiles)
{
    QUrl handed;
    DesktopUrls::setHook([&](const QUrl &url) {
        handed = url;
        // Returning false shows that openUrl passes on the hook's answer and does not report
        // success on its own.
        return false;
    });
    const QUrl help = QUrl::fromLocalFile(QStringLiteral("/opt/quiek/hilfe.html"));
    EXPECT_FALSE(DesktopUrls::openUrl(help));
    EXPECT_EQ(handed, help);
    DesktopUrls::setHook({});
}
