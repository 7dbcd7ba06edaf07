/*
 * Identifies the browser by evaluating script expressions through the page bridge and taking the
 * first row of a table that matches. Both getters call checkBrowser while their own field is null,
 * and a successful check fills name and version together. Texts from the page are cached, so
 * several rows can test the same expression cheaply.
 */
#include "session/util/JavascriptGateway.h"

#include "base/reflections/Ecma.h"
#include "base/util/Logger.h"
#include "session/util/LogText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>

namespace {

constexpr auto USER_AGENT = "navigator.userAgent";
constexpr auto VENDOR = "navigator.vendor";

struct Browser
{
    // The script expression whose value is tested.
    const char *expression;
    /// What the expression's text must hold; null when any value will do.
    const char *marker;
    const char *identity;
    /// The text after which the version stands.
    const char *versionSearch;
};

/// Browsers name one another in their texts, so the order matters.
constexpr std::array<Browser, 12> BROWSERS{{
    {USER_AGENT, "Chrome", "Chrome", "Chrome"},
    {USER_AGENT, "OmniWeb", "OmniWeb", "OmniWeb/"},
    {VENDOR, "Apple", "Safari", "Version"},
    {"window.opera", nullptr, "Opera", "Version"},
    {VENDOR, "iCab", "iCab", "iCab"},
    {VENDOR, "KDE", "Konqueror", "Konqueror"},
    {USER_AGENT, "Firefox", "Firefox", "Firefox"},
    {VENDOR, "Camino", "Camino", "Camino"},
    {USER_AGENT, "Netscape", "Netscape", "Netscape"},
    {USER_AGENT, "MSIE", "Explorer", "MSIE"},
    {USER_AGENT, "Gecko", "Mozilla", "rv"},
    {USER_AGENT, "Mozilla", "Netscape", "Mozilla"},
}};

} // namespace

QString JavascriptGateway::getBrowser()
{
    if (m_browser.isNull())
        checkBrowser();
    if (m_browser.isNull())
        m_browser = "UNDEFINED";
    return m_browser;
}

// Stays null after a failed check, so the next call asks again; a success then also replaces the
// stored browser name.
QString JavascriptGateway::getBrowserVersion()
{
    if (m_browserVersion.isNull())
        checkBrowser();
    return m_browserVersion;
}

void JavascriptGateway::checkBrowser()
{
    if (!m_bridge)
        return;
    try {
        // The first match wins: Firefox's text also holds "Gecko" and "Mozilla", whose rows stand
        // further down.
        const auto match = std::ranges::find_if(BROWSERS, [this](const Browser &browser) {
            return browser.marker ? textOf(browser.expression).contains(browser.marker)
                                  : !m_bridge(browser.expression).isNull();
        });
        const bool known = match != BROWSERS.end();
        // Finding the version may throw, so it comes before either field is set. An unknown
        // browser is searched with the last row's "Mozilla".
        m_browserVersion = findVersion((known ? *match : BROWSERS.back()).versionSearch);
        m_browser = known ? match->identity : "An unknown browser";
    } catch (const std::exception &error) {
        // The page may be able to answer the next time.
        Logger::logDebug("The page did not say which browser it is:", QString::fromUtf8(error.what()));
    }
}

QString JavascriptGateway::findVersion(const QString &versionSearch)
{
    // The second text is tried when the first lacks the search word or has no number after it.
    for (const char *expression : {USER_AGENT, "navigator.appVersion"}) {
        const QString text = textOf(expression);
        const qsizetype start = text.indexOf(versionSearch);
        // The extra 1 steps over the separator: in "Firefox/115.0" reading starts at "115.0",
        // which gives "115".
        const double version = start < 0 ? Ecma::NaN : Ecma::parseFloat(text.mid(start + versionSearch.size() + 1));
        if (!std::isnan(version))
            return Ecma::toString(version);
    }
    return "UNDEFINED";
}

QString JavascriptGateway::textOf(const QString &expression)
{
    // A null text is stored as "null" and not asked for again; an empty one is asked for each
    // time.
    if (m_texts.value(expression).isEmpty())
        m_texts.insert(expression, textOrNull(m_bridge(expression).toString()));
    return m_texts.value(expression);
}
