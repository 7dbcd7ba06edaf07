/*
 * Tests the helpers behind the display widgets, largely with tables of input and expected output:
 * cleaning and cutting HTML, choosing the splash picture's size, splitting an edition's name, and
 * placing bars and arrows on a scale. These are direct calls whose results are compared. The link
 * test alone loads an item, taps it and listens for its signal.
 */
#include "base/reflections/Ecma.h"
#include "session/model/MainModel.h"
#include "session/vo/ProductVO.h"
#include "support/QuickTest.h"
#include "ui/widgets/displays/HtmlText.h"
#include "ui/widgets/displays/LineScaleGeometry.h"
#include "ui/widgets/displays/ProductTile.h"
#include "ui/widgets/displays/SplashScreenBitmapImage.h"

#include <QSignalSpy>

TEST(HtmlText, KeepsFormattingAndNothingThatLoadsOrRuns)
{
    // A link's address does not stay in the markup: href becomes a number, 0 for the single link
    // here, and a tag left open is closed. In the last row the stray < is escaped, so it cannot
    // form a tag with the text after it, and what was escaped already is left as it was.
    const std::pair<const char *, const char *> cases[] = {
        {"<STRONG onclick='x'>a</strong><br/>&aring; &amp; 1 < 2", "<b>a</b><br>å &amp; 1 &lt; 2"},
        {"<img src='https://x/y'><link href=z><script>alert(1)</script>a", "a"},
        {"<font face=x size='14' COLOR=\"#ff0000\">a</font>", "<font color=\"#ff0000\">a</font>"},
        {"<a href='file:///etc'>a", "<a href=\"0\">a</a>"},
        {"<<b>img src=x> &lt;img src=x&gt;", "&lt;<b>img src=x&gt; &lt;img src=x&gt;"},
    };
    for (const auto &[html, markup] : cases)
        EXPECT_EQ(HtmlText::sanitize(html).markup, markup);
}

TEST(HtmlText, CutsTextAndKeepsTags)
{
    const QString fits = "<b>" + QString(35, 'x') + "</b>";
    EXPECT_EQ(HtmlText::cutToLines(fits, 1, 256, 14), fits);
    // With 36 letters the line is too long. Three dots need room as well, so 33 letters remain,
    // and the closing tag is kept ahead of the dots.
    EXPECT_EQ(HtmlText::cutToLines(fits + 'y', 1, 256, 14), "<b>" + QString(33, 'x') + "</b>...");
    EXPECT_EQ(HtmlText::cutToLines(fits + 'y', 1, 256, 0), fits + 'y');
    // The line break counts as one of the three characters, and the tags of the dropped text
    // remain as an empty pair.
    EXPECT_EQ(HtmlText::cutStr("a<br>bc<i>d</i>", 3), "a\nb<i></i>");
}

TEST(SplashScreenBitmapImage, ADenseScreenGetsTheSharpPictureOnlyWhereItFits)
{
    // The side is 400 at 160 dpi and grows by whole multiples: 800 at 320, 1200 at 480, but still
    // 400 at 240. On the 1200 by 700 screen 800 would not fit the height, so it falls back to 400.
    const std::tuple<QSize, int, double> cases[] = {
        {{1024, 768}, 160, 400},   {{2048, 1536}, 320, 800}, {{1200, 700}, 320, 400},
        {{2560, 1600}, 480, 1200}, {{2048, 1536}, 240, 400},
    };
    for (const auto &[screen, dpi, side] : cases)
        EXPECT_EQ(SplashScreenBitmapImage::pictureSide(screen, dpi), side) << dpi;
}

using ProductTileTest = ScopedTest;

TEST_F(ProductTileTest, SplitsTheEditionsNameAtItsFirstBlank)
{
    // The blank stays with the second part, so the two parts joined give the whole name in
    // capitals.
    const std::tuple<QString, QString, QString> cases[] = {
        {"Aldova kx", "ALDOVA", " KX"}, {"Aldova Junior kx", "ALDOVA", " JUNIOR KX"}, {"Aldova", "ALDOVA", ""}};
    for (const auto &[text, company, productName] : cases) {
        // The text has to be in the model before ProductTile::of() is called, as the tile takes
        // its name from there.
        MainModel::instance()->setStringResources({{"Gorvin_AldovaKX", text}});
        ProductVO product;
        product.programVersionID = 29;
        const ProductTile tile = ProductTile::of(product);
        EXPECT_EQ(tile.company, company) << text.toStdString();
        EXPECT_EQ(tile.productName, productName) << text.toStdString();
    }
}

using HTMLLabelTest = QuickTest;

TEST_F(HTMLLabelTest, ALinkThatIsCutShortStillReportsItsWholeText)
{
    QQuickItem *label = load("HTMLLabel { width: 60; maxDisplayLines: 1 }",
                             {{"html", "<a href='event:x'>u123<b>4567</b></a> has finished"}});
    // The signal is named by a string because label is a plain QQuickItem pointer, whose class
    // does not declare it.
    const QSignalSpy links(label, SIGNAL(link(QString)));

    // Makes sure that the link really is cut; otherwise the whole text reported below would prove
    // nothing.
    EXPECT_FALSE(text(label).contains("4567"));
    tap(label, QPointF(10, 10));
    EXPECT_EQ(links, QList<QVariantList>{{"u1234567"}});
}

TEST(LineScaleGeometry, PlacesBarsAndArrows)
{
    const LineScaleGeometry scale(1, 5, 400);
    // Four steps over 400 make 100 each, so 3 stands at 200. The 0 lies below the scale and is
    // held at its start, and NaN gets no bar.
    EXPECT_EQ(scale.bars({3, 0, Ecma::NaN}), (QList<QRectF>{{200, 0, 8, 24}, {0, 0, 8, 24}}));
    EXPECT_EQ(scale.arrow(2, 4).boundingRect(), QRectF(100, 0, 200, 24));
    // Pointing back, the arrow starts at the right edge of the bar at 2, 100 + 8, and so spans 108
    // to 308.
    EXPECT_EQ(scale.arrow(4, 2).boundingRect(), QRectF(108, 0, 200, 24));
    EXPECT_TRUE(scale.arrow(3, 3).isEmpty());
    // A scale whose ends are equal has no length to divide by; its bar stands at the start.
    EXPECT_EQ(LineScaleGeometry(2, 2, 400).bars({3}).first().x(), 0);
}
