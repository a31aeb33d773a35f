#pragma once
// An audio source: plays its current clip (music, loops) or one-shot clips, with a
// volume and a mute flag. Clips are sound resources ("SE/Touch", "Music/Lobby").
#include <string>

#include "engine/core/node.h"

namespace eng {

class AudioSource : public Component {
public:
    const std::string& clip() const { return clip_; }
    void set_clip(std::string c) { clip_ = std::move(c); }
    float volume() const { return volume_; }
    void set_volume(float v);
    bool mute() const { return mute_; }
    void set_mute(bool m);
    bool loop() const { return loop_; }
    void set_loop(bool l) { loop_ = l; }
    // Long clips (music) are streamed instead of decoded into memory.
    void set_streaming(bool s) { streaming_ = s; }

    void play();  // the current clip from its start
    void play_one_shot(const std::string& clip, float volume_scale = 1.0f);
    void pause();
    void unpause();
    void stop();
    bool is_playing() const;

protected:
    void awake() override;
    void on_destroy() override;

private:
    float effective() const { return mute_ ? 0.0f : volume_; }
    std::string clip_;
    float volume_ = 1.0f;
    bool mute_ = false;
    bool loop_ = false;
    bool streaming_ = false;
    int id_ = 0;
};

}  // namespace eng
