#pragma once

// What the window remembers between sessions: the layout of its panels, Live
// mode, the zoom and the map's layers, the recent scripts and levels and the
// folders last used, and what made each level it saved. Kept in a QSettings
// store that the caller chooses (the user's own, or a scratch file in tests).

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <optional>

#include "LevelOrigin.h"
#include "ObjectLayers.h"

class WindowSettings {
public:
    static constexpr int RecentCount = 8;
    static constexpr int OriginsKept = 500;

    explicit WindowSettings(QSettings& store) : store_(store) {}

    bool liveMode() const;
    void setLiveMode(bool on);

    // Pixels per cell as last chosen, when there is a choice; the window keeps
    // it within what it offers.
    std::optional<int> zoom() const;
    void setZoom(int pixelsPerCell);

    preview::ObjectLayers objectLayers() const;
    void setObjectLayers(const preview::ObjectLayers& layers);

    // Whether Generate asks before it replaces a generated level not yet saved.
    bool askBeforeReplacingLevel() const;
    void setAskBeforeReplacingLevel(bool ask);

    // Newest first, at most RecentCount, each path once.
    QStringList recentScripts() const;
    void addRecentScript(const QString& path);
    QStringList recentLevels() const;
    void addRecentLevel(const QString& path);

    // The script and the level last opened or saved: their folders are where
    // the next dialogs start.
    QString lastScript() const;
    QString lastLevel() const;

    // What made the level saved at `path` whose bytes hash to `levelHash`; a
    // file since replaced by other bytes has none. The newest OriginsKept are kept.
    std::optional<LevelOrigin> levelOrigin(const QString& path, const QByteArray& levelHash) const;
    void rememberLevelOrigin(const QString& path, const QByteArray& levelHash, const LevelOrigin& origin);

    QByteArray windowGeometry() const;
    void setWindowGeometry(const QByteArray& geometry);
    // The panels' places, sizes and visibility (QMainWindow::saveState).
    QByteArray windowLayout() const;
    void setWindowLayout(const QByteArray& layout);

private:
    QStringList recent(const QString& key) const;
    void addRecent(const QString& key, const QString& path);

    QSettings& store_;
};
