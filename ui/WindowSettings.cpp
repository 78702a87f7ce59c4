/*
 * Reads and writes each remembered setting under its own key in the QSettings store the caller
 * passes, and each getter falls back to a default when its key is absent. Layer visibility is
 * stored as the list of hidden layer names, so any layer the list does not name counts as shown.
 * Recent scripts and levels are lists kept newest first and trimmed to RecentCount on every read
 * and write. Level origins are a list of maps, newest first and capped at OriginsKept, looked up
 * by path and refused when the level's hash differs.
 */
#include "WindowSettings.h"

#include <QVariantMap>

namespace {
const QString LiveKey = QStringLiteral("generation/live");
const QString AskKey = QStringLiteral("generation/askBeforeReplacingLevel");
const QString ZoomKey = QStringLiteral("preview/pixelsPerCell");
const QString LayersKey = QStringLiteral("preview/hiddenLayers");
const QString ScriptsKey = QStringLiteral("recent/scripts");
const QString LevelsKey = QStringLiteral("recent/levels");
const QString OriginsKey = QStringLiteral("levels/origins");
const QString GeometryKey = QStringLiteral("window/geometry");
const QString LayoutKey = QStringLiteral("window/layout");

// The layers by the names the settings file keeps, so that it reads plainly.
struct LayerName {
    const char* name;
    // A pointer to the layer's flag in ObjectLayers, so the one table drives both objectLayers()
    // and setObjectLayers().
    bool preview::ObjectLayers::*shown;
};
constexpr LayerName LayerNames[] = {
    {"trees", &preview::ObjectLayers::trees},
    {"wildies", &preview::ObjectLayers::wildies},
    {"sites", &preview::ObjectLayers::sites},
    {"heads", &preview::ObjectLayers::heads},
    {"customObjects", &preview::ObjectLayers::customObjects},
};
}  // namespace

bool WindowSettings::liveMode() const { return store_.value(LiveKey, false).toBool(); }

void WindowSettings::setLiveMode(bool on) { store_.setValue(LiveKey, on); }

std::optional<int> WindowSettings::zoom() const {
    bool ok = false;
    const int pixelsPerCell = store_.value(ZoomKey).toInt(&ok);
    // An absent or non-numeric value leaves ok false, so there is no zoom and the window keeps its
    // own choice.
    return ok ? std::optional(pixelsPerCell) : std::nullopt;
}

void WindowSettings::setZoom(int pixelsPerCell) { store_.setValue(ZoomKey, pixelsPerCell); }

preview::ObjectLayers WindowSettings::objectLayers() const {
    const QStringList hidden = store_.value(LayersKey).toStringList();
    preview::ObjectLayers layers;
    // A layer is hidden only when its name is in the list; an absent or empty list shows every
    // layer, as does any name added to LayerNames later.
    for (const LayerName& layer : LayerNames) layers.*layer.shown = !hidden.contains(QLatin1String(layer.name));
    return layers;
}

void WindowSettings::setObjectLayers(const preview::ObjectLayers& layers) {
    QStringList hidden;
    for (const LayerName& layer : LayerNames)
        if (!(layers.*layer.shown)) hidden << QLatin1String(layer.name);
    store_.setValue(LayersKey, hidden);
}

bool WindowSettings::askBeforeReplacingLevel() const { return store_.value(AskKey, true).toBool(); }

void WindowSettings::setAskBeforeReplacingLevel(bool ask) { store_.setValue(AskKey, ask); }

QStringList WindowSettings::recentScripts() const { return recent(ScriptsKey); }

void WindowSettings::addRecentScript(const QString& path) { addRecent(ScriptsKey, path); }

QStringList WindowSettings::recentLevels() const { return recent(LevelsKey); }

void WindowSettings::addRecentLevel(const QString& path) { addRecent(LevelsKey, path); }

// value(0) gives an empty string when the list is empty.
QString WindowSettings::lastScript() const { return recentScripts().value(0); }

QString WindowSettings::lastLevel() const { return recentLevels().value(0); }

std::optional<LevelOrigin> WindowSettings::levelOrigin(const QString& path, const QByteArray& levelHash) const {
    // Only the first entry with this path is consulted; rememberLevelOrigin keeps at most one per
    // path.
    for (const QVariant& entry : store_.value(OriginsKey).toList()) {
        const QVariantMap saved = entry.toMap();
        if (saved.value(QStringLiteral("path")).toString() != path) continue;
        // A different hash means the file now holds other bytes, so the search ends with no origin
        // instead of looking further.
        if (saved.value(QStringLiteral("level")).toByteArray() != levelHash) return std::nullopt;
        LevelOrigin origin;
        origin.seed = saved.value(QStringLiteral("seed")).toUInt();
        origin.players = static_cast<std::uint8_t>(saved.value(QStringLiteral("players")).toUInt());
        origin.scriptPath = saved.value(QStringLiteral("script")).toString();
        return origin;
    }
    return std::nullopt;
}

void WindowSettings::rememberLevelOrigin(const QString& path, const QByteArray& levelHash, const LevelOrigin& origin) {
    // The new entry goes first, then the older entries for other paths in their order until the
    // list holds OriginsKept: with 500 kept and a new path, the 500th older entry is dropped.
    QVariantList entries{QVariantMap{{QStringLiteral("path"), path},
                                     {QStringLiteral("level"), levelHash},
                                     {QStringLiteral("seed"), origin.seed},
                                     {QStringLiteral("players"), origin.players},
                                     {QStringLiteral("script"), origin.scriptPath}}};
    for (const QVariant& entry : store_.value(OriginsKey).toList())
        if (entry.toMap().value(QStringLiteral("path")).toString() != path && entries.size() < OriginsKept)
            entries << entry;
    store_.setValue(OriginsKey, entries);
}

QByteArray WindowSettings::windowGeometry() const { return store_.value(GeometryKey).toByteArray(); }

void WindowSettings::setWindowGeometry(const QByteArray& geometry) { store_.setValue(GeometryKey, geometry); }

QByteArray WindowSettings::windowLayout() const { return store_.value(LayoutKey).toByteArray(); }

void WindowSettings::setWindowLayout(const QByteArray& layout) { store_.setValue(LayoutKey, layout); }

QStringList WindowSettings::recent(const QString& key) const {
    // Trimmed on read as well, so a longer list in the store never shows more than RecentCount.
    return store_.value(key).toStringList().mid(0, RecentCount);
}

// Moves a path already listed to the front: adding b to [a, b, c] gives [b, a, c]; a new path on a
// full list of 8 pushes the oldest out.
void WindowSettings::addRecent(const QString& key, const QString& path) {
    QStringList paths = recent(key);
    paths.removeAll(path);
    paths.prepend(path);
    store_.setValue(key, paths.mid(0, RecentCount));
}
