#include "WindowSettings.h"

namespace {
const QString LiveKey = QStringLiteral("generation/live");
const QString ZoomKey = QStringLiteral("preview/pixelsPerCell");
const QString ScriptsKey = QStringLiteral("recent/scripts");
const QString LevelsKey = QStringLiteral("recent/levels");
const QString GeometryKey = QStringLiteral("window/geometry");
}  // namespace

bool WindowSettings::liveMode() const { return store_.value(LiveKey, false).toBool(); }

void WindowSettings::setLiveMode(bool on) { store_.setValue(LiveKey, on); }

std::optional<int> WindowSettings::zoom() const {
    bool ok = false;
    const int pixelsPerCell = store_.value(ZoomKey).toInt(&ok);
    return ok ? std::optional(pixelsPerCell) : std::nullopt;
}

void WindowSettings::setZoom(int pixelsPerCell) { store_.setValue(ZoomKey, pixelsPerCell); }

QStringList WindowSettings::recentScripts() const { return recent(ScriptsKey); }

void WindowSettings::addRecentScript(const QString& path) { addRecent(ScriptsKey, path); }

QStringList WindowSettings::recentLevels() const { return recent(LevelsKey); }

void WindowSettings::addRecentLevel(const QString& path) { addRecent(LevelsKey, path); }

QString WindowSettings::lastScript() const { return recentScripts().value(0); }

QString WindowSettings::lastLevel() const { return recentLevels().value(0); }

QByteArray WindowSettings::windowGeometry() const { return store_.value(GeometryKey).toByteArray(); }

void WindowSettings::setWindowGeometry(const QByteArray& geometry) { store_.setValue(GeometryKey, geometry); }

QStringList WindowSettings::recent(const QString& key) const {
    return store_.value(key).toStringList().mid(0, RecentCount);
}

void WindowSettings::addRecent(const QString& key, const QString& path) {
    QStringList paths = recent(key);
    paths.removeAll(path);
    paths.prepend(path);
    store_.setValue(key, paths.mid(0, RecentCount));
}
