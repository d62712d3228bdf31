// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "AccessibleParts.h"
#include "Board.h"
#include "WindowFixture.h"

#include <algorithm>
#include <functional>
#include <ostream>
#include <vector>

#include <QTest>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleEvent>
#include <QAccessibleTableInterface>

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

// Failures show texts as text.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace mavrilo::testing {

// One accessibility event as a screen reader receives it: what happened to which node, and the
// node as it reads then.
struct Announcement {
    QAccessible::Event type = QAccessible::InvalidEvent;
    QAccessible::Role role = QAccessible::NoRole;
    QString name{};
    QString edit{}; // a text event's position, text removed and text inserted
    bool invisible = false;
    bool assertive = false; // Qt's own announcement, spoken at once
    friend bool operator==(const Announcement&, const Announcement&) = default;
};

void PrintTo(const Announcement& a, std::ostream* out) {
    *out << "event " << a.type << " on role " << a.role << " '" << a.name.toStdString() << "'"
         << (a.edit.isEmpty() ? "" : " edit " + a.edit.toStdString())
         << (a.invisible ? " invisible" : "") << (a.assertive ? " assertive" : "");
}

namespace {

std::vector<Announcement> announced;

const QString kBanner = "Well done!!! You finished this game. Try agein!";

void Record(QAccessibleEvent* event) {
    QAccessibleInterface* node = event->accessibleInterface();
    Announcement a{event->type()};
    if (node) {
        a.role = node->role();
        a.name = node->text(QAccessible::Name);
        a.invisible = node->state().invisible;
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement) {
        const auto* told = static_cast<QAccessibleAnnouncementEvent*>(event);
        a.name = told->message();
        a.assertive = told->politeness() == QAccessible::AnnouncementPoliteness::Assertive;
    }
#endif
    if (event->type() == QAccessible::TextUpdated) {
        const auto* text = static_cast<QAccessibleTextUpdateEvent*>(event);
        a.edit = QString("%1 '%2' '%3'")
                     .arg(text->changePosition())
                     .arg(text->textRemoved(), text->textInserted());
    }
    announced.push_back(a);
}

// The offscreen platform has no assistive technology; its platform accessibility is switched on
// as a screen reader would switch on the real one, and what is announced is recorded.
class AccessibleFormTest : public WindowTest {
public:
    AccessibleFormTest() : WindowTest(TwoSolvedDeals()) {
        previousHandler_ = QAccessible::installUpdateHandler(Record);
        Platform().setActive(true);
        announced.clear();
    }
    ~AccessibleFormTest() override {
        Platform().setActive(false);
        QAccessible::installUpdateHandler(previousHandler_);
    }

protected:
    static QPlatformAccessibility& Platform() {
        return *QGuiApplicationPrivate::platformIntegration()->accessibility();
    }

public:
    using WindowTest::Click;

    QAccessibleInterface* Tree() const {
        return QAccessible::queryAccessibleInterface(window.get());
    }

    QAccessibleInterface* PartWith(QAccessible::Role role) const {
        for (int i = 0; i < Tree()->childCount(); ++i) {
            if (Tree()->child(i)->role() == role)
                return Tree()->child(i);
        }
        return nullptr;
    }

    QAccessibleInterface* Cell(int k) const {
        return PartWith(QAccessible::Table)
            ->tableInterface()
            ->cellAt((k - 1) / kBoardSide, (k - 1) % kBoardSide);
    }

    static void Press(QAccessibleInterface* node) {
        ASSERT_TRUE(node);
        ASSERT_TRUE(node->actionInterface()) << node->text(QAccessible::Name).toStdString();
        EXPECT_EQ(node->actionInterface()->actionNames(),
                  QStringList{QAccessibleActionInterface::pressAction()});
        node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
    void PressCell(int k) { Press(Cell(k)); }
    void PressPicture() { Press(PartWith(QAccessible::Button)); }
    void Tick() { FormWidgetProbe::FireTimer(*window); }

    // The window's parts by name, and the board's cells, as a screen reader reads them now.
    QStringList Parts() const {
        QStringList names;
        for (int i = 0; i < Tree()->childCount(); ++i)
            names << Tree()->child(i)->text(QAccessible::Name);
        return names;
    }
    QString Board() const {
        QStringList names;
        for (int k = 1; k <= kCellCount; ++k)
            names << Cell(k)->text(QAccessible::Name);
        return names.join(' ');
    }

private:
    QAccessible::UpdateHandler previousHandler_ = nullptr;
};

TEST_F(AccessibleFormTest, TheWindowReadsAsItsPartsAndTheBoardAsAFourByFourTable) {
    QAccessibleInterface* tree = Tree();
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->role(), QAccessible::Window);
    EXPECT_EQ(tree->text(QAccessible::Name), "Mavrilo");
    const struct {
        QAccessible::Role role;
        QString name;
        bool text;    // read-only text for the reader
        bool pressed; // one action, Press
        bool hidden;  // a child all the same, so that a reader meets it before it shows
    } parts[] = {
        {QAccessible::StaticText, "Put the tiles in order", true, false, false},
        {QAccessible::Notification, kBanner, true, false, true},
        {QAccessible::Table, "", false, false, false},
        {QAccessible::StaticText, "00:00:00", true, false, false},
        {QAccessible::Button, "Start a new game", false, true, false},
    };
    ASSERT_EQ(tree->childCount(), static_cast<int>(std::size(parts)));
    for (int i = 0; i < tree->childCount(); ++i) {
        QAccessibleInterface* part = tree->child(i);
        const auto& expected = parts[i];
        EXPECT_EQ(part->role(), expected.role) << i;
        EXPECT_EQ(part->text(QAccessible::Name), expected.name) << i;
        EXPECT_EQ(part->parent(), tree) << i;
        EXPECT_EQ(tree->indexOfChild(part), i);
        EXPECT_FALSE(part->state().focusable) << i;
        EXPECT_EQ(part->state().invisible, expected.hidden) << i;
        EXPECT_EQ(part->textInterface() != nullptr, expected.text) << i;
        if (expected.text) {
            EXPECT_EQ(part->textInterface()->text(0, part->textInterface()->characterCount()),
                      expected.name);
        }
        EXPECT_EQ(part->actionInterface() != nullptr, expected.pressed) << i;
    }
    EXPECT_EQ(PartWith(QAccessible::Button)->text(QAccessible::Description),
              "התחל, the word on the picture: start");

    QAccessibleInterface* board = PartWith(QAccessible::Table);
    ASSERT_TRUE(board->tableInterface());
    EXPECT_EQ(board->tableInterface()->rowCount(), kBoardSide);
    EXPECT_EQ(board->tableInterface()->columnCount(), kBoardSide);
    ASSERT_EQ(board->childCount(), kCellCount);
    for (int k = 1; k <= kCellCount; ++k) {
        QAccessibleInterface* cell = board->child(k - 1);
        EXPECT_EQ(cell, Cell(k)) << k;
        EXPECT_EQ(cell->role(), QAccessible::Cell) << k;
        EXPECT_EQ(cell->parent(), board) << k;
        EXPECT_EQ(board->indexOfChild(cell), k - 1);
        ASSERT_TRUE(cell->tableCellInterface()) << k;
        EXPECT_EQ(cell->tableCellInterface()->rowIndex(), (k - 1) / kBoardSide) << k;
        EXPECT_EQ(cell->tableCellInterface()->columnIndex(), (k - 1) % kBoardSide) << k;
        EXPECT_EQ(cell->tableCellInterface()->table(), board) << k;
        EXPECT_FALSE(cell->state().focusable) << k;
        // Where the cell shows on the screen, hit-testing finds it, through the board.
        const QPoint middle = window->mapToGlobal(PixelsOf(CellLabel(k)).center());
        EXPECT_EQ(cell->rect(), QRect(window->mapToGlobal(PixelsOf(CellLabel(k)).topLeft()),
                                      PixelsOf(CellLabel(k)).size()))
            << k;
        EXPECT_EQ(tree->childAt(middle.x(), middle.y()), board) << k;
        EXPECT_EQ(board->childAt(middle.x(), middle.y()), cell) << k;
        // Its text is as wide as the widest it can show; a point on a character finds it.
        QAccessibleTextInterface* text = cell->textInterface();
        ASSERT_TRUE(text) << k;
        EXPECT_EQ(text->text(0, text->characterCount()).trimmed(), cell->text(QAccessible::Name));
        const int width = static_cast<int>(CellTextWidth(k));
        EXPECT_EQ(text->characterCount(), width) << k;
        EXPECT_EQ(text->offsetAtPoint(text->characterRect(0).center()), 0) << k;
        EXPECT_EQ(text->characterRect(width), QRect()) << k;
    }
    EXPECT_EQ(Board(), "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 blank");
}

TEST_F(AccessibleFormTest, ThePicturesPressDealsAndStartsTheClock) {
    PressCell(12);
    PressPicture();
    EXPECT_TRUE(Timer1Active());
    EXPECT_EQ(Board(), "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 blank");
}

// A screen reader that starts before the game hears of its window even where the window was
// active before Qt's bridge came up.
TEST_F(AccessibleFormTest, AnActiveWindowSaysSoWhenAssistiveTechnologyComesOn) {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), kEventWaitMs));
    Platform().setActive(false);
    announced.clear();
    Platform().setActive(true);
    const Announcement activated{QAccessible::StateChanged, QAccessible::Window, "Mavrilo"};
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return std::ranges::find(announced, activated) != announced.end(); }, kEventWaitMs));
}

std::string Shown(const QRect& r) {
    return QString("%1,%2 %3x%4")
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .toStdString();
}

// Whatever a magnifier or a reader that follows the pointer is told lies within the window: each
// part, each cell and each character, at start, in play, under the banner and after it.
TEST_F(AccessibleFormTest, EveryPartAndCharacterLiesInsideTheWindow) {
    const QRect window = Tree()->rect();
    ASSERT_FALSE(window.isEmpty());
    const auto expectInside = [&](const char* when) {
        std::vector<QAccessibleInterface*> nodes;
        for (int i = 0; i < Tree()->childCount(); ++i) {
            nodes.push_back(Tree()->child(i));
            for (int j = 0; j < Tree()->child(i)->childCount(); ++j)
                nodes.push_back(Tree()->child(i)->child(j));
        }
        for (QAccessibleInterface* node : nodes) {
            const std::string what =
                std::string(when) + ", " + node->text(QAccessible::Name).toStdString();
            // The announcement has no place, so that review never reads it.
            if (node->role() == QAccessible::Notification &&
                node->text(QAccessible::Name) != kBanner) {
                EXPECT_TRUE(node->rect().isEmpty()) << what;
                QAccessibleTextInterface* text = node->textInterface();
                for (int c = 0; text && c < text->characterCount(); ++c)
                    EXPECT_TRUE(text->characterRect(c).isNull()) << what << ", character " << c;
                continue;
            }
            EXPECT_TRUE(window.contains(node->rect())) << what << ": " << Shown(node->rect());
            QAccessibleTextInterface* text = node->textInterface();
            // A character drawn nowhere, a padding past the part, has no place.
            for (int c = 0; text && c < text->characterCount(); ++c) {
                const QRect place = text->characterRect(c);
                EXPECT_TRUE(place.isNull() || window.contains(place))
                    << what << ", character " << c << ": " << Shown(place);
            }
        }
    };
    expectInside("at start");
    PressPicture();
    PressCell(12);
    expectInside("in play");
    PressCell(16);
    Tick();
    expectInside("under the banner");
    PressPicture();
    expectInside("after the banner");
}

// A magnifier or a braille display's cursor finds each character over its glyph: every drawn
// character of a tile, the clock and the caption holds ink, and no ink of them lies outside
// their characters.
TEST_F(AccessibleFormTest, EachCharacterLiesOverItsGlyph) {
    const QPoint screen = window->mapToGlobal(QPoint(0, 0));
    const auto expectOverInk = [&](QAccessibleInterface* node, const QRegion& drawnIn,
                                   const char* when) {
        const QImage shown = Screen();
        QAccessibleTextInterface* text = node->textInterface();
        ASSERT_TRUE(text);
        const QString chars = text->text(0, text->characterCount());
        QRegion glyphs;
        for (int c = 0; c < chars.trimmed().size(); ++c) {
            const QRect place = text->characterRect(c).translated(-screen);
            glyphs += place.adjusted(-1, 0, 1, 0);
            if (!chars[c].isSpace()) {
                EXPECT_TRUE(HasInk(shown, place))
                    << when << ": no ink under '" << chars[c].toLatin1() << "' of '"
                    << chars.toStdString() << "' at " << Shown(place);
            }
        }
        const QRect bounds = drawnIn.boundingRect();
        for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
            for (int x = bounds.left(); x <= bounds.right(); ++x) {
                if (drawnIn.contains(QPoint(x, y)) && qGray(shown.pixel(x, y)) < 96) {
                    ASSERT_TRUE(glyphs.contains(QPoint(x, y)))
                        << when << ": ink of '" << chars.toStdString() << "' at " << x << "," << y
                        << " outside its characters";
                }
            }
        }
    };
    const auto expectAll = [&](const char* when) {
        for (int k = 1; k < kCellCount; ++k) {
            if (Cell(k)->text(QAccessible::Name) != "blank")
                expectOverInk(Cell(k), InsideOf(CellLabel(k)), when);
        }
        expectOverInk(PartWith(QAccessible::StaticText), InsideOf(ControlId::Label26), when);
    };
    expectAll("at start");
    PressPicture();
    PressCell(12);
    Tick();
    expectAll("in play");
    QAccessibleInterface* clock = Tree()->child(3);
    ASSERT_EQ(clock->text(QAccessible::Name), "00:00:1");
    // The clock's fields, short of the edge of the panel's frame, which runs over them.
    QRegion clockArea;
    for (const ControlId id : LayoutOf(AccessiblePart::Clock).controls)
        clockArea += window->PlaceOf(id).adjusted(2, 2, -2, -2);
    expectOverInk(clock, clockArea, "the clock");

    // Under the banner the first cell of each board row reads the banner's line drawn over it,
    // each character over its glyph in the banner; after the next deal, the tiles again.
    PressCell(16);
    Tick();
    const struct {
        int cell;
        ControlId line;
    } covering[] = {{1, ControlId::Label17},
                    {5, ControlId::Label19},
                    {9, ControlId::Label20},
                    {13, ControlId::Label22}};
    for (const auto& [k, line] : covering)
        expectOverInk(Cell(k), InsideOf(line), "under the banner");
    QRegion bannerText;
    for (const ControlId row : LayoutOf(AccessiblePart::Banner).controls)
        bannerText += InsideOf(row);
    expectOverInk(PartWith(QAccessible::Notification), bannerText, "the banner");
    PressPicture();
    expectAll("after the banner");
}

// The banner lies where it is drawn, over the board, and reads line by line as its rows show;
// the board and its cells under it are not seen while it covers them, and a point over it finds
// it. It is the same child of the window before, while and after it shows, hidden but for then.
TEST_F(AccessibleFormTest, TheBannerLiesOverTheBoardAndReadsAsItsRows) {
    QAccessibleInterface* banner = PartWith(QAccessible::Notification);
    ASSERT_TRUE(banner);
    EXPECT_TRUE(banner->state().invisible);
    PressPicture();
    Tick();
    ASSERT_EQ(PartWith(QAccessible::Notification), banner);
    EXPECT_FALSE(banner->state().invisible);
    ASSERT_EQ(banner->text(QAccessible::Name), kBanner);
    QRect drawn;
    for (const ControlId row : LayoutOf(AccessiblePart::Banner).controls)
        drawn |= PixelsOf(row);
    EXPECT_EQ(banner->rect(), drawn.translated(window->mapToGlobal(QPoint(0, 0))));
    QAccessibleTextInterface* text = banner->textInterface();
    ASSERT_TRUE(text);
    QStringList lines;
    for (int offset = 0, start = 0, end = 0; offset < text->characterCount(); offset = end) {
        lines << text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
        EXPECT_EQ(start, offset);
        ASSERT_GT(end, offset);
    }
    EXPECT_EQ(lines, (QStringList{"Well done!!! ", "You finished this ", "game. ", "Try agein!"}));
    EXPECT_TRUE(PartWith(QAccessible::Table)->state().invisible);
    for (int k = 1; k <= kCellCount; ++k)
        EXPECT_TRUE(Cell(k)->state().invisible) << k;
    const QPoint middle = banner->rect().center();
    EXPECT_EQ(Tree()->childAt(middle.x(), middle.y()), banner);
    PressPicture();
    EXPECT_EQ(PartWith(QAccessible::Notification), banner);
    EXPECT_TRUE(banner->state().invisible);
    EXPECT_FALSE(PartWith(QAccessible::Table)->state().invisible);
    for (int k = 1; k <= kCellCount; ++k)
        EXPECT_FALSE(Cell(k)->state().invisible) << k;
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
// A move is told by Qt's own announcement, at once, and the window gains no node for it.
TEST_F(AccessibleFormTest, AMoveIsQtsOwnAnnouncement) {
    const int parts = Tree()->childCount();
    PressCell(12);
    const Announcement told{QAccessible::Announcement,
                            QAccessible::Window,
                            "12 moved down, blank at row 3, column 4",
                            {},
                            false,
                            true};
    EXPECT_EQ(std::ranges::count(announced, told), 1);
    EXPECT_EQ(Tree()->childCount(), parts);
}
#else
// A move is told by a notification that has no place on the screen, so that review, which reads
// what lies on the screen, never reads it.
TEST_F(AccessibleFormTest, TheAnnouncementHasNoPlaceOnTheScreen) {
    PressCell(12);
    QAccessibleInterface* told = Tree()->child(Tree()->childCount() - 1);
    ASSERT_TRUE(told);
    EXPECT_EQ(told->role(), QAccessible::Notification);
    EXPECT_EQ(told->text(QAccessible::Name), "12 moved down, blank at row 3, column 4");
    EXPECT_TRUE(told->rect().isEmpty());
}
#endif

using Step = std::function<void(AccessibleFormTest&)>;

struct EventCase {
    const char* what;
    std::vector<Step> before;
    Step event;
    std::vector<Announcement> announced;
    QStringList parts;
    QString board;
    // Whether Timer1 runs after it: the clock, shown or not, wakes the game only while it counts.
    bool clockRuns;
};

const QString kSolved = "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 blank";
const QString kTwelveMoved = "1 2 3 4 5 6 7 8 9 10 11 blank 13 14 15 12";
const QString kPicture = "Start a new game";
const QString kTwelveDown = "12 moved down, blank at row 3, column 4";
// Under the banner no cell has a name.
const QString kCovered = QString(kCellCount - 1, ' ');
const QString kSolvedDeal =
    "New game. Row 1: 1 2 3 4. Row 2: 5 6 7 8. Row 3: 9 10 11 12. Row 4: 13 14 15 blank.";

Announcement Renamed(QString cell) {
    return {QAccessible::NameChanged, QAccessible::Cell, std::move(cell)};
}

// A deal deals every cell, whether or not its tile changed.
std::vector<Announcement> EveryCellRenamed(const QString& board) {
    std::vector<Announcement> cells;
    for (const QString& tile : board.split(' '))
        cells.push_back(Renamed(tile));
    return cells;
}

// A clock's tick: its text edited, and renamed, so a reader's copy of its name follows.
std::vector<Announcement> ClockEdited(const QString& now, const QString& edit) {
    return {{QAccessible::TextUpdated, QAccessible::StaticText, now, edit},
            {QAccessible::NameChanged, QAccessible::StaticText, now}};
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
// Qt's own announcement, on the window, spoken at once; nothing joins the window or leaves it.
std::vector<Announcement> Told(const QString& text) {
    return {{QAccessible::Announcement, QAccessible::Window, text, {}, false, true}};
}
std::vector<Announcement> Untold(const QString&) {
    return {};
}
#else
// The announcement renamed to what it tells and joining the window, and leaving it.
std::vector<Announcement> Told(const QString& text) {
    return {{QAccessible::NameChanged, QAccessible::Notification, text, {}, true},
            {QAccessible::ObjectCreated, QAccessible::Notification, text},
            {QAccessible::ObjectShow, QAccessible::Notification, text}};
}
std::vector<Announcement> Untold(const QString& text) {
    return {{QAccessible::ObjectHide, QAccessible::Notification, text, {}, true},
            {QAccessible::ObjectDestroyed, QAccessible::Notification, text, {}, true}};
}
#endif

// The banner covering the solved board, or leaving it: the board is hidden, or shown again, and
// each cell shows another text, the first of a row the banner's line over it, the others
// nothing, has no name under it, and is hidden or shown with the board.
std::vector<Announcement> BannerOverCells(bool covering) {
    const QStringList lines = {"Well done!!!", "You finished this", "game.", "Try agein!"};
    const auto padded = [](QString text, int k) {
        return text.leftJustified(static_cast<qsizetype>(CellTextWidth(k)));
    };
    std::vector<Announcement> cells = {
        {covering ? QAccessible::ObjectHide : QAccessible::ObjectShow,
         QAccessible::Table,
         {},
         {},
         covering}};
    const QStringList tiles = kSolved.split(' ');
    for (qsizetype i = 0; i < tiles.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        const QString tile = padded(tiles[i], k);
        const QString over = padded(i % kBoardSide == 0 ? lines[i / kBoardSide] : "", k);
        const QString edit = covering ? QString("0 '%1' '%2'").arg(tile, over)
                                      : QString("0 '%1' '%2'").arg(over, tile);
        const QString name = covering ? QString() : tiles[i];
        cells.push_back({QAccessible::TextUpdated, QAccessible::Cell, name, edit, covering});
        cells.push_back({QAccessible::NameChanged, QAccessible::Cell, name, {}, covering});
        cells.push_back({covering ? QAccessible::ObjectHide : QAccessible::ObjectShow,
                         QAccessible::Cell,
                         name,
                         {},
                         covering});
    }
    return cells;
}

std::vector<Announcement> Then(std::vector<Announcement> first,
                               const std::vector<Announcement>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

void PrintTo(const EventCase& c, std::ostream* out) {
    *out << c.what;
}

std::vector<EventCase> EventCases() {
    const auto pressCell = [](int k) {
        return [k](AccessibleFormTest& t) {
            t.PressCell(k);
        };
    };
    const Step pressPicture = [](AccessibleFormTest& t) {
        t.PressPicture();
    };
    const Step tick = [](AccessibleFormTest& t) {
        t.Tick();
    };
    const Step clickCell15 = [](AccessibleFormTest& t) {
        t.Click(ControlId::Label15);
    };
    const QStringList waiting = {"Put the tiles in order", kBanner, "", "00:00:00", kPicture};
    // The window's children, and the notification node where it tells the last sentence.
    const auto toldAfter = [](QStringList parts, [[maybe_unused]] const QString& told) {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        parts << told;
#endif
        return parts;
    };
    const QStringList completed =
        toldAfter({"Put the tiles in order", kBanner, "", "00:00:1", kPicture}, kSolvedDeal);
    return {
        {"a press on a tile beside the blank",
         {},
         pressCell(12),
         Then({Renamed("blank"), Renamed("12")}, Told(kTwelveDown)),
         toldAfter(waiting, kTwelveDown),
         kTwelveMoved,
         false},
        {"a press on a tile away from the blank", {}, pressCell(1), {}, waiting, kSolved, false},
        {"a press on the blank", {}, pressCell(16), {}, waiting, kSolved, false},
        {"a mouse click that moves a tile",
         {},
         clickCell15,
         Then({Renamed("blank"), Renamed("15")}, Told("15 moved right, blank at row 4, column 3")),
         toldAfter(waiting, "15 moved right, blank at row 4, column 3"),
         "1 2 3 4 5 6 7 8 9 10 11 12 13 14 blank 15",
         false},
        {"the picture's press deals every cell, and the last move's announcement leaves",
         {pressCell(12)},
         pressPicture,
         Then(Then(EveryCellRenamed(kSolved), Untold(kTwelveDown)), Told(kSolvedDeal)),
         toldAfter(waiting, kSolvedDeal),
         kSolved,
         true},
        {"a tick, untold",
         {pressPicture, pressCell(12)},
         tick,
         ClockEdited("00:00:1", "6 '00' '1 '"),
         toldAfter({"Put the tiles in order", kBanner, "", "00:00:1", kPicture}, kTwelveDown),
         kTwelveMoved,
         true},
        {"the tick that completes the game",
         {pressPicture},
         tick,
         Then(Then(ClockEdited("00:00:1", "6 '00' '1 '"),
                   {{QAccessible::ObjectShow, QAccessible::Notification, kBanner}}),
              BannerOverCells(true)),
         completed,
         kCovered,
         false},
        {"a press on a tile under the banner",
         {pressPicture, tick},
         pressCell(12),
         {},
         completed,
         kCovered,
         false},
        {"a deal after completion",
         {pressPicture, tick},
         pressPicture,
         Then(Then(Then(ClockEdited("00:00:00", "6 '1 ' '00'"),
                        {{QAccessible::ObjectHide, QAccessible::Notification, kBanner, {}, true}}),
                   BannerOverCells(false)),
              Then(Untold(kSolvedDeal), Told(kSolvedDeal))),
         toldAfter(waiting, kSolvedDeal),
         kSolved,
         true},
    };
}

class AccessibleEventsTest : public AccessibleFormTest,
                             public ::testing::WithParamInterface<EventCase> {};

TEST_P(AccessibleEventsTest, AreAnnouncedAndTheTreeFollows) {
    const EventCase& c = GetParam();
    for (const Step& step : c.before)
        step(*this);
    announced.clear();
    c.event(*this);
    EXPECT_EQ(announced, c.announced);
    EXPECT_EQ(Parts(), c.parts);
    EXPECT_EQ(Board(), c.board);
    EXPECT_EQ(Timer1Active(), c.clockRuns);
}

INSTANTIATE_TEST_SUITE_P(EachKind, AccessibleEventsTest, ::testing::ValuesIn(EventCases()));

} // namespace
} // namespace mavrilo::testing
