#include "input/PlaybackManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

#include "base/Log.h"
#include "input/InputAction.h"
#include "serialization/TextDeserializer.h"
#include "serialization/TextSerializer.h"

namespace kelvane {
namespace {

// A recording's root element is named after its file, whichever separator
// its path uses.
std::string RootName(const std::string& path) {
    // Where the platform does not treat a backslash as a separator, the whole path would count as
    // the file name. Converted first, "runs\a.txt" gives "a" everywhere.
    std::string portable = path;
    for (char& c : portable) {
        if (c == '\\') {
            c = '/';
        }
    }
    return std::filesystem::path(portable).stem().string();
}

}  // namespace

float TimeKey(float seconds) {
    const float milliseconds = seconds * 1000.0f;
    // Adding a half before the cast truncates rounds to the nearest millisecond for times from
    // zero up: 1.2346 s becomes 1234.6, then 1235.1, then 1235, and the key is 1.235.
    const auto whole = static_cast<std::int32_t>(static_cast<double>(milliseconds) + 0.5);
    return static_cast<float>(whole) / 1000.0f;
}

// Only a reference is kept, so the registry must outlive this object.
PlaybackManager::PlaybackManager(const ActionRegistry& actions) : registry_(actions) {}

void PlaybackManager::SetPlaybackEnabled(bool on) {
    enabled_ = on;
    mode_ = on ? Recording : Disabled;
}

void PlaybackManager::SetPlaybackMode(int mode) {
    mode_ = mode;
}

void PlaybackManager::RecordAction(int action) {
    if (mode_ == Recording) {
        actions_[TimeKey(totalTime_)] = action;
    }
}

void PlaybackManager::LoadRecording(const std::string& path) {
    if (mode_ != Playing) {
        return;
    }
    const std::string root = RootName(path);
    TextDeserializer reader;
    reader.LoadFile(path);
    reader.Reset();
    reader.EnterChild(root);
    reader.EnterChild("FrameSize");
    std::uint64_t count = 0;
    reader.ReadUnsigned("Value", count);
    reader.Reset();
    float latest = 0.0f;
    for (std::uint64_t i = 1; i <= count; ++i) {
        reader.EnterChild(root);
        reader.EnterIndexedChild("Frame", i);
        float time = 0.0f;
        std::string action;
        reader.ReadFloat("Time", time);
        reader.ReadString("Action", action);
        reader.Reset();
        // Either is a recording edited by hand or cut together: it replays,
        // but not what was played.
        if (time < latest) {
            Log()->warn(
                "{}: Frame{} at {} s comes after a frame at {} s; the replay keeps to "
                "the times",
                path, i, time, latest);
        }
        latest = std::max(latest, time);
        const int index = ActionFromName(action);
        if (index == kInputActionCount && action != ActionName(InputAction::Null)) {
            Log()->warn("{}: Frame{} names '{}', which is no action; it does nothing", path, i,
                        action);
        }
        actions_[time] = index;
    }
    reader.EnterChild(root);
    reader.EnterChild("EndTimer");
    reader.ReadFloat("Value", endTime_);
    reader.Reset();
    finished_ = false;
}

bool PlaybackManager::SaveRecording(const std::string& path) const {
    TextSerializer writer;
    writer.PushChild(RootName(path));
    writer.PushChild("FrameSize");
    writer.WriteUnsigned("Value", actions_.size());
    writer.Pop();
    std::uint64_t index = 1;
    for (const auto& [time, action] : actions_) {
        writer.PushIndexedChild("Frame", index++);
        writer.WriteString("Time", fmt::format("{:.3f}", time));
        writer.WriteString("Action", std::string(ActionName(action)));
        writer.Pop();
    }
    writer.PushChild("EndTimer");
    writer.WriteFloat("Value", totalTime_);
    writer.Pop();
    return writer.Save(path);
}

void PlaybackManager::Update(bool scenePlaying, float fixedDeltaTime) {
    if (!enabled_ || !scenePlaying) {
        return;
    }
    totalTime_ += fixedDeltaTime;
    if (mode_ != Playing) {
        return;
    }
    // The match is exact, so a replay needs the same fixed step as its recording. With steps of
    // 1/60 s the keys run 0.017, 0.033, 0.05; a record at 0.02 would be passed over.
    const auto entry = actions_.find(TimeKey(totalTime_));
    if (entry != actions_.end()) {
        registry_.InvokeAction(ActionName(entry->second));
    }
    if (totalTime_ >= endTime_ && !finished_) {
        finished_ = true;
        Log()->info("Reached end of recording");
    }
}

}  // namespace kelvane
