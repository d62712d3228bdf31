// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "AccessibleForm.h"

#include "AccessibleParts.h"
#include "Board.h"
#include "FormWidget.h"
#include "LateReaders.h"
#include "PixelGeometry.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>
#include <vector>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFontMetrics>
#include <QTimer>
#include <QWindow>

namespace mavrilo {

namespace {

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void Send(QAccessibleEvent&& event) {
    QAccessible::updateAccessibility(&event);
}

// A control's share of a part's text: the next `length` characters, which it draws or stands
// for.
struct TextPiece {
    ControlId control{};
    qsizetype length = 0;
};

// What every part and cell shares: the widget whose form it reads and its place in the tree. It
// lives as long as its parent, which removes it from Qt's cache.
class AccessibleNode : public QAccessibleInterface {
public:
    AccessibleNode(FormWidget& widget, QAccessibleInterface& parent)
        : widget_(widget), parent_(parent) {}

    bool isValid() const override { return parent_.isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return widget_.windowHandle(); }
    QAccessibleInterface* parent() const override { return &parent_; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

protected:
    const Form& form() const { return widget_.form(); }

    // On the screen, as assistive technology measures; only what lies within the window.
    QRect ScreenRect(std::span<const ControlId> controls) const {
        QRect rect;
        for (const ControlId id : controls)
            rect |= widget_.PlaceOf(id);
        return rect.intersected(widget_.rect()).translated(widget_.mapToGlobal(QPoint(0, 0)));
    }

    // Where each character of the text lies on the screen, laid out as it is drawn: each
    // control's share of it in the control's font, from where the control sets its own text,
    // within the window; characters it does not draw (a padding, "blank") after its glyphs, or
    // from its middle where it draws nothing, and only within the part. A part with no place has
    // none for its characters either.
    std::vector<QRect> GlyphsOf(std::span<const TextPiece> pieces, const QString& text,
                                QRect part) const {
        std::vector<QRect> glyphs(static_cast<std::size_t>(text.size()));
        if (part.isEmpty())
            return glyphs;
        const QPoint screen = widget_.mapToGlobal(QPoint(0, 0));
        const QRect window = widget_.rect().translated(screen);
        qsizetype start = 0;
        for (const auto& [control, length] : pieces) {
            const ControlLayout& layout = *LayoutOf(control);
            const QFontMetrics metrics(widget_.fonts().FontOf(control));
            const QRect area =
                InsideBorder(widget_.PlaceOf(control), layout.border).translated(screen);
            const QString drawn = ToQString(form().LabelText(control));
            const QString piece = text.mid(start, length);
            const QString shown = piece.trimmed();
            const qsizetype at = shown.isEmpty() ? -1 : drawn.indexOf(shown);
            int left = area.left();
            if (layout.alignment == Alignment::Centre)
                left += (area.width() - metrics.horizontalAdvance(at >= 0 ? drawn : shown)) / 2;
            if (at > 0)
                left += metrics.horizontalAdvance(drawn.left(at));
            const qsizetype drawnCount = at >= 0 ? shown.size() : 0;
            for (qsizetype m = 0; m < piece.size() && start + m < text.size(); ++m) {
                // Its advance, widened to its ink where a glyph reaches past it.
                const int origin = left + metrics.horizontalAdvance(piece.left(m));
                const QRect ink = metrics.boundingRect(piece[m]).translated(origin, 0);
                const int from = std::min(origin, ink.left());
                const int to =
                    std::max(left + metrics.horizontalAdvance(piece.left(m + 1)), ink.right() + 1);
                const QRect glyph = QRect(from, area.top(), to - from, metrics.height())
                                        .intersected(m < drawnCount ? window : part);
                glyphs[static_cast<std::size_t>(start + m)] = glyph.isEmpty() ? QRect() : glyph;
            }
            start += length;
        }
        return glyphs;
    }

    // One action, Press, that clicks the control as the mouse would.
    static QStringList PressOnly() { return {QAccessibleActionInterface::pressAction()}; }
    void DoPress(const QString& action, ControlId control) const {
        if (action == QAccessibleActionInterface::pressAction())
            widget_.Press(control);
    }

    FormWidget& widget_;
    QAccessibleInterface& parent_;
};

// A read-only text with no caret and no selection, each character where it is drawn: a reader
// that measures each word, as Orca's flat review does, finds them all on the screen and reads
// them afresh each time, and a magnifier or a braille display's cursor follows the glyphs.
class ReadOnlyText : public QAccessibleTextInterface {
public:
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override {
        return Text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Text().size()); }
    QRect characterRect(int offset) const override {
        const std::vector<QRect> glyphs = Glyphs();
        if (offset < 0 || offset >= static_cast<int>(glyphs.size()))
            return {};
        return glyphs[static_cast<std::size_t>(offset)];
    }
    int offsetAtPoint(const QPoint& point) const override {
        const std::vector<QRect> glyphs = Glyphs();
        const auto found = std::ranges::find_if(glyphs, [&](QRect r) { return r.contains(point); });
        return found == glyphs.end() ? -1 : static_cast<int>(found - glyphs.begin());
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

protected:
    virtual QString Text() const = 0;
    // Each character's place on the screen.
    virtual std::vector<QRect> Glyphs() const = 0;
};

// A cell of the board, named by its tile; its text is what shows there, the banner's line while
// the banner covers it, and then it has no name and is not seen: a reader that finds what to read
// afresh reads the banner's lines from the banner alone, and one that keeps what it found before
// the banner came (Orca 43's and 48's flat review) reads them in the cells.
class AccessibleCell final : public AccessibleNode,
                             public QAccessibleTableCellInterface,
                             public QAccessibleActionInterface,
                             public ReadOnlyText {
public:
    AccessibleCell(FormWidget& widget, QAccessibleInterface& board, int k)
        : AccessibleNode(widget, board), k_(k) {}

    int Number() const { return k_; }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? ToQString(ShownCellName(form(), k_)) : QString();
    }
    QRect rect() const override {
        const std::array<ControlId, 1> cell = {CellLabel(k_)};
        return ScreenRect(cell);
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = IsCovered(form(), k_);
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return nullptr;
    }
    using ReadOnlyText::text;

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return (k_ - 1) % kBoardSide; }
    int rowIndex() const override { return (k_ - 1) / kBoardSide; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return &parent_; }

    QStringList actionNames() const override { return PressOnly(); }
    void doAction(const QString& action) override { DoPress(action, CellLabel(k_)); }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QString Text() const override { return ToQString(CellText(form(), k_)); }
    std::vector<QRect> Glyphs() const override {
        const QString text = Text();
        const std::array<TextPiece, 1> drawnBy = {{{DrawnOver(form(), k_), text.size()}}};
        return GlyphsOf(drawnBy, text, rect());
    }

    int k_;
};

// The board, a table of four rows of four cells; it owns them.
class AccessibleBoard final : public AccessibleNode, public QAccessibleTableInterface {
public:
    AccessibleBoard(FormWidget& widget, QAccessibleInterface& window)
        : AccessibleNode(widget, window) {
        for (int k = 1; k <= kCellCount; ++k)
            cells_[static_cast<std::size_t>(k - 1)] =
                QAccessible::registerAccessibleInterface(new AccessibleCell(widget, *this, k));
    }
    ~AccessibleBoard() override {
        for (const QAccessible::Id id : cells_)
            QAccessible::deleteAccessibleInterface(id);
    }

    QAccessibleInterface* Cell(int k) const {
        return QAccessible::accessibleInterface(cells_[static_cast<std::size_t>(k - 1)]);
    }

    QAccessibleInterface* child(int index) const override {
        return index >= 0 && index < kCellCount ? Cell(index + 1) : nullptr;
    }
    int childCount() const override { return kCellCount; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* cell = dynamic_cast<const AccessibleCell*>(child);
        return cell && cell->parent() == this ? cell->Number() - 1 : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int k = 1; k <= kCellCount; ++k) {
            if (Cell(k)->rect().contains(x, y))
                return Cell(k);
        }
        return nullptr;
    }
    QString text(QAccessible::Text) const override { return {}; }
    QRect rect() const override { return ScreenRect(LayoutOf(AccessiblePart::Board).controls); }
    QAccessible::Role role() const override { return QAccessible::Table; }
    // The banner, while it shows, covers the whole board.
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = IsShown(form(), AccessiblePart::Banner);
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this)
                                                   : nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= kBoardSide || column < 0 || column >= kBoardSide)
            return nullptr;
        return Cell(row * kBoardSide + column + 1);
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return kBoardSide; }
    int rowCount() const override { return kBoardSide; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    std::array<QAccessible::Id, kCellCount> cells_{};
};

QAccessible::Role QtRole(AccessibleRole role) {
    switch (role) {
    case AccessibleRole::Label:
        return QAccessible::StaticText;
    case AccessibleRole::Table:
        return QAccessible::Table;
    // A notification, which screen readers speak as it shows.
    case AccessibleRole::Alert:
        return QAccessible::Notification;
    case AccessibleRole::Button:
        return QAccessible::Button;
    }
    return QAccessible::NoRole;
}

// The caption, the clock, the banner and the start picture. The labels' text is read-only; the
// picture is pressed.
class AccessiblePartNode final : public AccessibleNode,
                                 public ReadOnlyText,
                                 public QAccessibleActionInterface {
public:
    AccessiblePartNode(FormWidget& widget, QAccessibleInterface& window, AccessiblePart part)
        : AccessibleNode(widget, window), layout_(LayoutOf(part)) {}

    QString text(QAccessible::Text t) const override {
        // The name, without the padding that a reader's review needs of the text.
        if (t == QAccessible::Name)
            return Text().trimmed();
        if (t == QAccessible::Description)
            return ToQString(DescriptionOf(form(), layout_.part));
        return {};
    }
    using ReadOnlyText::text;
    QRect rect() const override { return ScreenRect(layout_.controls); }
    QAccessible::Role role() const override { return QtRole(layout_.role); }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !IsShown(form(), layout_.part);
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface && !layout_.pressable)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::ActionInterface && layout_.pressable)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    QStringList actionNames() const override { return PressOnly(); }
    void doAction(const QString& action) override { DoPress(action, layout_.controls.front()); }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // The banner's rows are its lines, as it draws them; the other parts' texts are one line.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                         int* endOffset) const override {
        if (type != QAccessible::LineBoundary || layout_.part != AccessiblePart::Banner)
            return ReadOnlyText::textAtOffset(offset, type, startOffset, endOffset);
        const std::vector<TextPiece> pieces = Pieces();
        int start = 0;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const int end = start + static_cast<int>(pieces[i].length);
            if (offset < end || i + 1 == pieces.size()) {
                *startOffset = start;
                *endOffset = end;
                return text(start, end);
            }
            start = end;
        }
        *startOffset = *endOffset = -1;
        return {};
    }

private:
    QString Text() const override { return ToQString(TextOf(form(), layout_.part)); }
    // Each control's share of the text, in Qt's characters.
    std::vector<TextPiece> Pieces() const {
        std::vector<TextPiece> pieces;
        for (const auto& [control, text] : SharesOf(form(), layout_.part))
            pieces.push_back({control, ToQString(text).size()});
        return pieces;
    }
    // The clock's fields and colons side by side, the banner's rows one above another, each
    // where it is drawn.
    std::vector<QRect> Glyphs() const override { return GlyphsOf(Pieces(), Text(), rect()); }

    const AccessiblePartLayout& layout_;
};

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// What the last move or deal changed, told as a notification that joins the window as it is
// told and leaves it at the next: where Qt has no announcement of its own, the one kind of news
// that Orca speaks from a window where nothing has focus. It has no place on the screen, so
// review never reads it.
class AccessibleAnnouncement final : public AccessibleNode {
public:
    using AccessibleNode::AccessibleNode;

    bool Joined() const { return joined_; }

    // Leaves the window if it is there, and joins it again telling the text.
    void Tell(QString text) {
        if (joined_) {
            joined_ = false;
            Send(QAccessibleEvent(this, QAccessible::ObjectHide));
            Send(QAccessibleEvent(this, QAccessible::ObjectDestroyed));
        }
        text_ = std::move(text);
        // A reader that keeps the names it has read (Orca 48, through libatspi's cache) would
        // otherwise speak the last announcement again.
        Send(QAccessibleEvent(this, QAccessible::NameChanged));
        joined_ = true;
        Send(QAccessibleEvent(this, QAccessible::ObjectCreated));
        Send(QAccessibleEvent(this, QAccessible::ObjectShow));
    }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? text_ : QString();
    }
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !joined_;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType) override { return nullptr; }

private:
    QString text_;
    bool joined_ = false;
};
#endif

// Tells assistive technology, at the event loop's next turn, that the game's window is the
// active one, if it is: Qt switches accessibility on before its bridge has joined the bus.
void TellActivation() {
    QTimer::singleShot(0, [] {
        auto* window = dynamic_cast<FormWidget*>(QApplication::activeWindow());
        if (!window || !QAccessible::isActive())
            return;
        QAccessible::State activated;
        activated.active = true;
        Send(QAccessibleStateChangeEvent(window, activated));
    });
}

// The window: its children are its parts, in reading order, the banner among them hidden until
// it shows, and the notification node while it tells. Qt asks for the window whenever it shows,
// whether or not assistive technology runs; the parts are built only once something asks for
// more than the window.
class AccessibleFormWindow final : public QAccessibleWidget {
public:
    explicit AccessibleFormWindow(FormWidget& widget)
        : QAccessibleWidget(&widget, QAccessible::Window), widget_(widget) {}
    ~AccessibleFormWindow() override {
        for (const QAccessible::Id id : parts_)
            QAccessible::deleteAccessibleInterface(id);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        if (announcement_)
            QAccessible::deleteAccessibleInterface(announcement_);
#endif
    }

    QAccessibleInterface* Part(AccessiblePart part) const {
        Build();
        return QAccessible::accessibleInterface(parts_[static_cast<std::size_t>(part)]);
    }
    QAccessibleInterface* Cell(int k) const {
        return static_cast<AccessibleBoard*>(Part(AccessiblePart::Board))->Cell(k);
    }
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    AccessibleAnnouncement& Announcement() const {
        Build();
        return *static_cast<AccessibleAnnouncement*>(
            QAccessible::accessibleInterface(announcement_));
    }
#endif

    int childCount() const override {
        return static_cast<int>(Children().size());
    }
    QAccessibleInterface* child(int index) const override {
        const std::vector<QAccessibleInterface*> children = Children();
        if (index < 0 || index >= static_cast<int>(children.size()))
            return nullptr;
        return children[static_cast<std::size_t>(index)];
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const std::vector<QAccessibleInterface*> children = Children();
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (children[i] == child)
                return static_cast<int>(i);
        }
        return -1;
    }
    // The same hit-testing as a click: the part of the topmost visible control there.
    QAccessibleInterface* childAt(int x, int y) const override {
        const auto control = widget_.ControlUnder(widget_.mapFromGlobal(QPointF(x, y)));
        const auto part = control ? PartOf(*control) : std::nullopt;
        return part ? Part(*part) : nullptr;
    }

private:
    void Build() const {
        if (parts_.front())
            return;
        auto& self = const_cast<AccessibleFormWindow&>(*this);
        for (const AccessiblePartLayout& layout : AccessibleParts()) {
            QAccessibleInterface* node =
                layout.part == AccessiblePart::Board
                    ? static_cast<QAccessibleInterface*>(new AccessibleBoard(widget_, self))
                    : new AccessiblePartNode(widget_, self, layout.part);
            parts_[static_cast<std::size_t>(layout.part)] =
                QAccessible::registerAccessibleInterface(node);
        }
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        announcement_ =
            QAccessible::registerAccessibleInterface(new AccessibleAnnouncement(widget_, self));
#endif
        // A reader that asks for the parts has come and listens; the activation told as the
        // bridge came up or the status came on may have reached no one (Orca switches the status
        // on before it listens), and GNOME Shell's claims, made as the first reader listens, may
        // have drawn it away from the window it found. Told now, the activation comes after
        // them.
        TellActivation();
    }

    std::vector<QAccessibleInterface*> Children() const {
        std::vector<QAccessibleInterface*> children;
        for (const AccessiblePartLayout& layout : AccessibleParts())
            children.push_back(Part(layout.part));
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        if (Announcement().Joined())
            children.push_back(&Announcement());
#endif
        return children;
    }

    FormWidget& widget_;
    mutable std::array<QAccessible::Id, 5> parts_{};
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    mutable QAccessible::Id announcement_ = 0;
#endif
};

QAccessibleInterface* CreateAccessibleForm(const QString&, QObject* object) {
    if (auto* widget = dynamic_cast<FormWidget*>(object))
        return new AccessibleFormWindow(*widget);
    return nullptr;
}

// A text replaced in part, and the name that follows it, so that a reader's copy of the name
// follows too.
void SendTextEdit(QAccessibleInterface* node, const TextEdit& edit) {
    Send(QAccessibleTextUpdateEvent(node, edit.position, ToQString(edit.removed),
                                    ToQString(edit.inserted)));
    Send(QAccessibleEvent(node, QAccessible::NameChanged));
}

// Speaks the sentence at once: by Qt's own announcement where Qt has one, AT-SPI's, which
// Orca speaks as it comes, and by the notification node where it has not.
void Announce(AccessibleFormWindow& window, const QString& text) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(&window, text);
    announcement.setPoliteness(QAccessible::AnnouncementPoliteness::Assertive);
    Send(std::move(announcement));
#else
    window.Announcement().Tell(text);
#endif
}

// Qt tells assistive technology of a window's activation only once its bridge is up; a game
// that starts quickly may be active before, and a screen reader then never hears of it. Once
// the bridge is up, the active window says so.
class ActivationTeller final : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override {
        if (active)
            TellActivation();
    }
};

} // namespace

void InstallAccessibleForm() {
    QAccessible::installFactory(CreateAccessibleForm);
    static ActivationTeller teller;
    // Once a process, however many windows it makes.
    static const bool installed = [] {
        QAccessible::installActivationObserver(&teller);
        return true;
    }();
    static_cast<void>(installed);
}

void AnnounceReport(FormWidget& widget, const FormReport& report) {
    if (report.kind == FormReport::Kind::Nothing || !ReaderListens())
        return;
    auto* window =
        dynamic_cast<AccessibleFormWindow*>(QAccessible::queryAccessibleInterface(&widget));
    if (!window)
        return;
    const AccessibleChanges changes = ChangesOf(widget.form(), report);
    for (const int k : changes.renamedCells)
        Send(QAccessibleEvent(window->Cell(k), QAccessible::NameChanged));
    if (const auto& edit = changes.clockEdit)
        SendTextEdit(window->Part(AccessiblePart::Clock), *edit);
    // The banner and the board under it are shown and hidden, never added or removed: Qt's
    // bridge tells each as the change of its showing state. A reader that keeps what it read
    // (Orca 43's cache) leaves the hidden board out of a review built under the banner, where
    // the banner reads its lines. The banner stays among the window's children while hidden, so
    // that a reader meets it as it first reads the window, not only as it shows: Orca 48 takes
    // an object it first meets for a dead one whose address it was given, and ignores its
    // showing, for up to a minute after a GNOME Shell notification has closed.
    QAccessibleInterface* banner = window->Part(AccessiblePart::Banner);
    QAccessibleInterface* board = window->Part(AccessiblePart::Board);
    if (changes.bannerShown) {
        Send(QAccessibleEvent(banner, QAccessible::ObjectShow));
        Send(QAccessibleEvent(board, QAccessible::ObjectHide));
    }
    if (changes.bannerHidden) {
        Send(QAccessibleEvent(banner, QAccessible::ObjectHide));
        Send(QAccessibleEvent(board, QAccessible::ObjectShow));
    }
    // A cell the banner comes to cover or leaves shows another text and name, and is hidden or
    // shown as the board is.
    for (const auto& [k, edit] : changes.coveredOrUncovered) {
        QAccessibleInterface* cell = window->Cell(k);
        SendTextEdit(cell, edit);
        Send(QAccessibleEvent(cell, cell->state().invisible ? QAccessible::ObjectHide
                                                            : QAccessible::ObjectShow));
    }
    if (!changes.announcement.empty())
        Announce(*window, ToQString(changes.announcement));
}

} // namespace mavrilo
