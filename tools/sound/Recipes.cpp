/*
 * Turns text recipes into finished sample buffers. RenderRecipes reads one block at a time,
 * collects its settings and voices, and passes them to RenderEffect or RenderMusic according to
 * the head word. Both renderers make their tones with RenderTone and add them up with MixAt, with
 * no limit on the sum, since Normalise sets the level at the end. Mistakes are reported through
 * SourceText::Fail with a line number, and the code after such a call counts on it not returning.
 */
#include "Recipes.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>

namespace kelvane::content {

namespace {

struct Voice {
    ToneShape tone;
    float start = 0;
    float length = -1;  // effects: whole sound when negative
    std::vector<std::string> steps;
    // Kept because some mistakes, such as a pattern of the wrong length, only show up at rendering
    // time, after the whole block has been read.
    int line = 0;
};

Wave ParseWave(const SourceText& source, int line, const std::string& name) {
    static const std::map<std::string, Wave> kWaves = {{"sine", Wave::Sine},
                                                       {"square", Wave::Square},
                                                       {"saw", Wave::Saw},
                                                       {"triangle", Wave::Triangle},
                                                       {"noise", Wave::Noise}};
    // Fail must not return here, as the next line would read through the end iterator.
    const auto found = kWaves.find(name);
    if (found == kWaves.end()) source.Fail(line, "unknown wave '" + name + "'");
    return found->second;
}

// A single number gives a constant sweep, so "440" becomes {440, 440}, while "800..200" runs from
// 800 to 200.
Sweep ParseSweep(const SourceText& source, int line, const std::string& text) {
    const std::size_t dots = text.find("..");
    if (dots == std::string::npos) {
        const float value = ParseFloat(source, line, text);
        return {value, value};
    }
    return {ParseFloat(source, line, text.substr(0, dots)),
            ParseFloat(source, line, text.substr(dots + 2))};
}

std::pair<float, float> ParsePair(const SourceText& source, int line, const std::string& text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos) source.Fail(line, "'" + text + "' should be A:B");
    return {ParseFloat(source, line, text.substr(0, colon)),
            ParseFloat(source, line, text.substr(colon + 1))};
}

// Word 0 is the keyword and word 1 the wave; the rest are options in free order. A repeated key
// takes its last value, and a key not given keeps the default of ToneShape or Voice.
Voice ParseVoice(const SourceText& source, int line, const std::vector<std::string>& w) {
    if (w.size() < 2) source.Fail(line, "a voice needs a wave");
    Voice voice;
    voice.line = line;
    ToneShape& t = voice.tone;
    t.wave = ParseWave(source, line, w[1]);
    for (std::size_t i = 2; i < w.size(); ++i) {
        std::string key, value;
        if (!SplitOption(w[i], key, value)) source.Fail(line, "'" + w[i] + "' is not key=value");
        // Parses only when called, so values with their own syntax, such as "800..200" or "5:0.3",
        // never reach ParseFloat whole.
        const auto number = [&] { return ParseFloat(source, line, value); };
        // Attack and release have a floor of 0.0001 s, about two samples at kSampleRate, so a
        // value of 0 still gives a very short ramp.
        if (key == "freq")
            t.frequency = ParseSweep(source, line, value);
        else if (key == "lowpass")
            t.lowpass = ParseSweep(source, line, value);
        else if (key == "highpass")
            t.highpass = ParseSweep(source, line, value);
        else if (key == "duty")
            t.duty = number();
        else if (key == "gain")
            t.gain = number();
        else if (key == "attack")
            t.attack = std::max(number(), 1e-4f);
        else if (key == "decay")
            t.decay = number();
        else if (key == "sustain")
            t.sustain = number();
        else if (key == "release")
            t.release = std::max(number(), 1e-4f);
        else if (key == "vibrato")
            std::tie(t.vibratoRate, t.vibratoDepth) = ParsePair(source, line, value);
        else if (key == "bend")
            std::tie(t.bend, t.bendTime) = ParsePair(source, line, value);
        else if (key == "seed")
            t.seed = static_cast<std::uint32_t>(ParseInt(source, line, value));
        else if (key == "start")
            voice.start = number();
        else if (key == "length")
            voice.length = number();
        else
            source.Fail(line, "unknown voice key '" + key + "'");
    }
    return voice;
}

// Adds a tone into the mix from sample at onwards. With wrap, the part beyond the end continues
// from the start: 30 samples placed at 90 in a mix of 100 fill 90 to 99 and then 0 to 19. Without
// it that part is dropped.
void MixAt(std::vector<float>& mix, const std::vector<float>& tone, std::size_t at, bool wrap) {
    for (std::size_t i = 0; i < tone.size(); ++i) {
        std::size_t j = at + i;
        if (j >= mix.size()) {
            if (!wrap) break;
            // A modulo rather than one subtraction, because a tone may be longer than the whole
            // loop.
            j %= mix.size();
        }
        mix[j] += tone[i];
    }
}

// "C4" -> 261.63 Hz; sharps '#', flats 'b'.
std::optional<float> NoteFrequency(const std::string& note) {
    // Semitones from the A of the same octave. C is below A here because octave numbers change at
    // C.
    static const std::map<char, int> kSemitone = {{'C', -9}, {'D', -7}, {'E', -5}, {'F', -4},
                                                  {'G', -2}, {'A', 0},  {'B', 2}};
    if (note.size() < 2 || !kSemitone.contains(note[0])) return std::nullopt;
    int semitone = kSemitone.at(note[0]);
    std::size_t at = 1;
    if (note[at] == '#')
        ++semitone, ++at;
    else if (note[at] == 'b')
        --semitone, ++at;
    // Exactly one octave digit must remain and end the note. The length is tested first, so "C#"
    // is turned down before the missing digit would be read.
    if (at + 1 != note.size() || !std::isdigit(static_cast<unsigned char>(note[at]))) {
        return std::nullopt;
    }
    // F#3 gives -4 + 1 - 12 = -15, and 440 * 2^(-15/12) is about 185 Hz.
    semitone += (note[at] - '4') * 12;
    return 440.0f * std::exp2(semitone / 12.0f);
}

std::vector<float> RenderEffect(const SourceText& source, float length,
                                const std::vector<Voice>& voices) {
    std::vector<float> mix(static_cast<std::size_t>(std::lround(length * kSampleRate)));
    for (const Voice& voice : voices) {
        // The span includes the release. In a sound of 0.5 s, a voice with start=0.1 and
        // release=0.1 has a span of 0.4 s, is held for 0.3 s and fades out exactly at the end.
        const float span = voice.length < 0 ? length - voice.start : voice.length;
        // Also catches a voice without a length of its own that starts at or after the end, as its
        // span is then zero or negative.
        if (span <= voice.tone.release)
            source.Fail(voice.line, "the voice is shorter than its release");
        const auto tone = RenderTone(voice.tone, span - voice.tone.release, kSampleRate);
        MixAt(mix, tone, static_cast<std::size_t>(std::lround(voice.start * kSampleRate)), false);
    }
    return mix;
}

// Each voice repeats its pattern over the longest one; tails that run past
// the end come back in at the start, so the loop has no seam.
std::vector<float> RenderMusic(const SourceText& source, float tempo, int stepsPerBeat,
                               const std::vector<Voice>& voices) {
    // At 120 BPM and 4 steps per beat a step lasts 0.125 s, which is 2756.25 samples.
    const double stepSeconds = 60.0 / tempo / stepsPerBeat;
    std::size_t total = 0;
    for (const Voice& voice : voices) total = std::max(total, voice.steps.size());
    std::vector<float> mix(
        static_cast<std::size_t>(std::lround(total * stepSeconds * kSampleRate)));
    for (const Voice& voice : voices) {
        const std::size_t n = voice.steps.size();
        // The test for an empty pattern comes first because the modulo would divide by zero. With
        // a longest pattern of 16 steps, one of 4 fits and one of 12 does not.
        if (n == 0 || total % n != 0) {
            source.Fail(voice.line, "a pattern's length must divide the longest one's");
        }
        for (std::size_t step = 0; step < total; ++step) {
            const std::string& token = voice.steps[step % n];
            // A hold is already counted in the length of the note before it, and a rest adds
            // nothing.
            if (token == "-" || token == ".") continue;
            // Counts the '-' steps that follow, so "C4 - - E4" holds C4 for 3 steps. The search
            // wraps round the pattern, letting a '-' at its start prolong the last note, and held
            // < n ends it when a single note fills the pattern.
            std::size_t held = 1;
            while (held < n && voice.steps[(step + held) % n] == "-") ++held;
            const float hold = static_cast<float>(held * stepSeconds);
            // Worked out from the step number each time instead of adding up rounded lengths. In
            // the example above step 4 falls on 11025, where four lengths of 2756 would reach only
            // 11024.
            const auto at = static_cast<std::size_t>(std::lround(step * stepSeconds * kSampleRate));
            std::size_t from = 0;
            // The <= lets a trailing '+' produce an empty note, which a pitched voice then
            // reports. In "G4+B4" from takes the values 0 and 3, then 6 ends the loop.
            while (from <= token.size()) {
                std::size_t plus = token.find('+', from);
                if (plus == std::string::npos) plus = token.size();
                const std::string note = token.substr(from, plus - from);
                ToneShape tone = voice.tone;
                if (tone.wave == Wave::Noise) {
                    // Each step gets its own seed so that repeated hits do not sound identical.
                    // The token's text is not checked for noise.
                    tone.seed += static_cast<std::uint32_t>(step * 7919);
                } else {
                    const std::optional<float> frequency = NoteFrequency(note);
                    if (!frequency) source.Fail(voice.line, "'" + note + "' is not a note");
                    // The note replaces any freq option of the voice.
                    tone.frequency = {*frequency, *frequency};
                }
                MixAt(mix, RenderTone(tone, hold, kSampleRate), at, true);
                from = plus + 1;
            }
        }
    }
    return mix;
}

}  // namespace

std::vector<RenderedSound> RenderRecipes(const SourceText& source) {
    std::vector<RenderedSound> sounds;
    const auto& lines = source.Lines();
    // The inner loop moves the same index on and leaves it at the block's 'end', so the ++i here
    // steps to the line after it.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::vector<std::string> head = Words(lines[i].text);
        if (head.empty()) continue;
        const bool music = head[0] == "music";
        // Paths keep their spaces ("Assets/SFX/Mob Maybe/MobHurt.wav").
        const std::string& text = lines[i].text;
        // Finds the first non-blank after the head word; npos means that no path was given, which
        // the test below reports.
        const std::size_t pathStart =
            text.find_first_not_of(' ', text.find(head[0]) + head[0].size());
        const std::size_t pathEnd = text.find_last_not_of(' ');
        if ((head[0] != "sound" && !music) || pathStart == std::string::npos) {
            source.Fail(lines[i].number, "expected 'sound PATH' or 'music PATH'");
        }
        const std::string path = text.substr(pathStart, pathEnd + 1 - pathStart);
        const int headLine = lines[i].number;
        // Zero marks a length or tempo that was not given. Both are checked after 'end', so the
        // settings may come in any order.
        float length = 0, tempo = 0, peak = -3;
        int stepsPerBeat = 4;
        std::vector<Voice> voices;
        for (++i; i < lines.size(); ++i) {
            const std::vector<std::string> w = Words(lines[i].text);
            const int line = lines[i].number;
            if (w.empty()) continue;
            if (w[0] == "end") break;
            // Keywords are tried before pattern rows. A row belongs to the latest voice, and
            // further rows extend the same pattern.
            if (w[0] == "voice")
                voices.push_back(ParseVoice(source, line, w));
            else if (w[0] == "length" && w.size() == 2)
                length = ParseFloat(source, line, w[1]);
            else if (w[0] == "tempo" && w.size() == 2)
                tempo = ParseFloat(source, line, w[1]);
            else if (w[0] == "steps" && w.size() == 2)
                stepsPerBeat = ParseInt(source, line, w[1]);
            else if (w[0] == "peak" && w.size() == 2)
                peak = ParseFloat(source, line, w[1]);
            else if (music && !voices.empty()) {
                for (const std::string& token : w) {
                    if (token != "|") voices.back().steps.push_back(token);
                }
            } else
                source.Fail(line, "unknown line '" + w[0] + "'");
        }
        // Reached only when the lines ran out, since 'end' leaves the loop with i still on a valid
        // line.
        if (i == lines.size()) source.Fail(headLine, "block without 'end'");
        if (voices.empty()) source.Fail(headLine, "a sound needs a voice");
        if (peak >= -1) source.Fail(headLine, "peaks must stay below -1 dBFS");
        RenderedSound sound{path, {}};
        if (music) {
            if (tempo <= 0 || stepsPerBeat <= 0) source.Fail(headLine, "music needs a tempo");
            sound.samples = RenderMusic(source, tempo, stepsPerBeat, voices);
        } else {
            if (length <= 0) source.Fail(headLine, "a sound needs a length");
            sound.samples = RenderEffect(source, length, voices);
            // Brings both ends of an effect to zero to avoid clicks, over 44 and 220 samples.
            // Music is not faded, as that would leave a dip where the loop joins. It comes before
            // Normalise so that the peak is measured on the final shape.
            FadeEnds(sound.samples, kSampleRate, 0.002f, 0.01f);
        }
        Normalise(sound.samples, peak);
        sounds.push_back(std::move(sound));
    }
    return sounds;
}

}  // namespace kelvane::content
