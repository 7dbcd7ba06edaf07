// The world as a field of dots, cut so that 24 equal bands are the time zones from UTC-9 on.

#include "ui/pictures/Artwork.h"
#include "ui/pictures/AssetConsts.h"
#include "ui/theme/Theme.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

// UTC-9 is centred on -135, and half a zone of 7.5 degrees further west is the map's left edge.
constexpr qreal WEST = -142.5;
// The top edge; 60 rows of 2.5 degrees reach down to -64.
constexpr qreal NORTH = 86;
constexpr qreal DEGREES_PER_DOT = 2.5;
// All 360 degrees at 2.5 each. It must stay a multiple of 24 for a time zone to be a whole number
// of columns, now 6.
constexpr int COLUMNS = 144;
constexpr int ROWS = 60;

/// Rough shores as "longitude,latitude" corners. One that lies within another is a sea.
constexpr const char *SHORES[] = {
    // North America
    "-168,66 -162,70 -156,71 -141,70 -128,70 -115,68 -100,68 -95,72 -90,69 -82,69 -82,66 -88,64 -94,61 -94,58 "
    "-88,56 -82,55 -80,51 -77,55 -78,62 -73,62 -69,58 -64,60 -60,55 -56,52 -60,50 -66,50 -65,47 -60,46 -66,43 "
    "-70,43 -74,40 -76,35 -81,31 -80,25 -82,25 -84,30 -90,29 -94,29 -97,27 -97,21 -94,18 -91,19 -90,21 -87,21 "
    "-88,16 -83,15 -83,11 -77,9 -78,7 -84,8 -88,13 -95,15 -105,19 -107,24 -113,30 -110,23 -115,28 -118,34 -122,37 "
    "-124,41 -124,48 -131,54 -137,58 -146,61 -152,59 -163,55 -158,59 -165,61 -161,64",
    // Baffin Island
    "-89,73 -78,73 -68,70 -61,66 -65,62 -77,64 -73,67 -78,70 -88,70",
    // Victoria Island
    "-125,72 -123,75 -114,73 -104,73 -101,69 -114,69",
    // Queen Elizabeth Islands
    "-120,76 -104,79 -92,81 -66,83 -76,79 -80,75 -108,74",
    // Greenland
    "-70,78 -58,82 -34,84 -16,81 -19,75 -23,70 -33,68 -40,65 -43,60 -49,61 -54,67 -54,71 -59,76",
    // Newfoundland
    "-59,48 -56,51 -53,47",
    // Cuba and Hispaniola
    "-85,23 -79,23 -68,19 -70,18 -77,20",
    // South America, in three pieces. NOLINTNEXTLINE(bugprone-suspicious-missing-comma)
    "-78,8 -72,12 -62,11 -57,6 -51,4 -49,-1 -40,-3 -35,-6 -35,-9 -39,-14 -41,-22 -48,-25 -49,-29 -54,-35 -57,-35 "
    "-58,-39 -63,-40 -67,-46 -66,-48 -69,-52 -65,-55 -72,-55 -76,-49 -73,-38 -71,-30 -70,-19 -76,-14 -81,-5 -80,1 "
    "-77,4",
    // Iceland
    "-24,66 -15,67 -13,65 -21,63",
    // Great Britain
    "-6,50 1,51 2,53 -2,56 -2,59 -6,58 -5,55 -3,54 -5,52",
    // Ireland
    "-10,51 -10,55 -7,55 -7,52",
    // Svalbard
    "11,80 27,80 17,76",
    // Eurasia
    "-9,37 -9,43 -1,44 -4,48 2,50 8,54 8,57 11,57 11,54 20,54 22,57 24,59 30,60 22,60 21,63 25,65 22,66 17,62 "
    "19,60 16,56 13,55 11,59 6,58 5,62 14,68 25,71 41,67 44,68 60,69 68,69 70,73 80,73 88,75 104,78 114,74 128,73 "
    "131,71 141,73 160,70 170,70 180,69 190,66 187,64 179,65 179,62 170,60 164,59 162,55 157,51 156,57 162,62 "
    "154,59 143,59 136,55 141,53 140,48 135,43 128,40 130,35 126,34 125,39 118,39 122,37 119,35 122,30 117,23 "
    "110,21 106,20 109,14 109,11 105,9 100,13 100,9 104,4 104,1 101,3 98,8 98,16 94,16 91,23 87,21 80,15 80,10 "
    "77,8 73,17 72,21 66,25 57,26 50,30 48,30 52,24 56,25 60,22 55,17 44,12 42,17 34,28 34,31 36,37 28,36 26,40 "
    "23,40 24,37 21,37 19,42 13,46 13,44 18,40 16,37 15,40 9,44 3,43 0,39 -2,37 -6,36",
    // Black Sea
    "28,42 30,46 38,46 42,42 35,42",
    // Caspian Sea
    "47,45 52,47 54,37 49,38",
    // Africa
    "-6,35 10,37 11,33 19,30 21,33 32,31 37,20 43,11 51,12 48,4 39,-5 41,-15 35,-20 35,-24 28,-33 19,-35 15,-27 "
    "12,-18 14,-11 9,-1 9,4 4,6 -8,4 -13,8 -17,14 -17,21 -10,29",
    // Madagascar
    "43,-17 49,-12 51,-16 47,-26 43,-24",
    // Sri Lanka
    "80,9 83,8 81,5",
    // Japan
    "130,33 136,37 140,40 141,46 146,44 142,40 141,35 131,30",
    // Philippines
    "120,19 123,18 127,7 122,6 120,13",
    // Sumatra and Java
    "95,6 98,5 106,-3 107,-6 116,-7 116,-9 105,-8 100,-2",
    // Borneo
    "109,2 117,7 119,4 116,-4 110,-3",
    // Sulawesi
    "120,1 125,2 123,-5 119,-6",
    // New Guinea
    "131,0 144,-3 151,-11 139,-9 137,-5 132,-4",
    // Australia
    "113,-22 121,-19 126,-14 131,-12 137,-12 136,-15 140,-17 142,-10 146,-18 153,-25 153,-32 150,-38 141,-39 "
    "137,-35 131,-32 124,-33 115,-35",
    // Tasmania
    "144,-41 149,-41 147,-44",
    // New Zealand
    "172,-34 179,-38 174,-43 170,-47 166,-46 173,-40",
};

/// The column and row of every dot that lies on land.
QList<QPoint> landDots()
{
    // The path keeps its default odd-even fill, which is what makes a shore inside another count
    // as water. For the same reason, two land shapes that overlap would cancel out where they do.
    QPainterPath land;
    for (const char *shore : SHORES) {
        QPolygonF corners;
        // Corners are parted by exactly one space. A shore that spans several literals therefore
        // needs a space at the end of each but the last, or two corners would run together; a
        // doubled space would yield a corner without a latitude.
        for (const QByteArray &corner : QByteArray(shore).split(' ')) {
            const QByteArrayList degrees = corner.split(',');
            corners.append({degrees[0].toDouble(), degrees[1].toDouble()});
        }
        land.addPolygon(corners);
        // addPolygon does not join the last corner to the first, so the tables need not repeat it.
        land.closeSubpath();
    }

    QList<QPoint> dots;
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            // Tests the middle of the dot's cell. Latitude falls as the row grows, which turns the
            // map the right way up: column 0, row 0 is at -141.25, 84.75.
            const QPointF place(WEST + (column + 0.5) * DEGREES_PER_DOT, NORTH - (row + 0.5) * DEGREES_PER_DOT);
            // The columns run east past 180 as far as 216.25, while the shores of the Americas are
            // given in western degrees. Column 137 lies at 201.25 and finds Alaska as -158.75. The
            // first test is still needed there, as Eurasia's outline itself runs on to 190.
            if (land.contains(place) || land.contains(place - QPointF(360, 0)))
                dots.append({column, row});
        }
    }
    return dots;
}

void drawMap(QPainter &painter, QSizeF size)
{
    // Testing 8640 places against every shore is done once, at the first drawing. The dots are
    // kept as columns and rows, so the same list serves any size and colour.
    static const QList<QPoint> dots = landDots();
    const QSizeF cell(size.width() / COLUMNS, size.height() / ROWS);
    // The smaller side of the cell keeps the dots round and apart when the proportions change. At
    // 720 by 300 a cell is 5 by 5 and the radius 2.2, which leaves 0.6 between neighbours.
    const qreal radius = 0.44 * std::min(cell.width(), cell.height());
    painter.setBrush(Theme::accent());
    for (const QPoint dot : dots)
        painter.drawEllipse(QPointF((dot.x() + 0.5) * cell.width(), (dot.y() + 0.5) * cell.height()), radius, radius);
}

} // namespace

// At the nominal width of 720, each of the 24 bands is 30 wide.
void ArtworkFamilies::addWorldMap(Gallery &gallery)
{
    gallery[AssetConsts::MAP] = {{720, 300}, Artwork::Redraw, drawMap};
}
