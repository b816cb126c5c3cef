#pragma once
// Recording stand-ins for the desktop: a test reads back which rectangles were
// shown, which messages and beeps were given and which pauses were asked for.
// Nothing here sleeps.

#include "fakes/RecordingPlatform.h"

#include <vector>

struct CShownRect {
    int x, y, w, h;
    bool operator==(const CShownRect&) const = default;
};

class CFakeBoardWindow : public IBoardWindow {
public:
    void ShowRect(int x, int y, int w, int h) override { m_rects.push_back({x, y, w, h}); }
    std::vector<CShownRect> m_rects;
};

// The core's platform while it lives: everything is recorded, nothing is done.
class CFakePlatform : public CRecordingPlatform<IPlatform> {
public:
    CFakePlatform() { SetPlatform(this); }
    ~CFakePlatform() override { SetPlatform(nullptr); }
};
