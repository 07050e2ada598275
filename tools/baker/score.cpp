/*
 * Turns voice and recipe elements into scores, which are lists of strikes ready to be mixed. For
 * each play element in a sound, notesOf reads the pitches as timed notes, and toneOf turns a note
 * and one layer of the voice into a sox effect chain. Times are written in beats, held in seconds
 * within a Note, and leave as whole frames.
 */
#include "baker/score.hpp"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "baker/shorthand.hpp"
#include "engine/audio/sound_format.hpp"

namespace orb::baker {
namespace {

constexpr double defaultLoudness = -20;

using Voices = std::map<std::string, Element>;

struct Note {
    double hertz;
    double endHertz;
    double start;  // seconds
    double length;
    double gain;
    double pan;
};

size_t framesOf(double seconds) {
    return static_cast<size_t>(std::lround(seconds * SoundFormat::rate));
}

std::string textOf(const Element& element) {
    std::string text;
    for (const Element& run : element.children) text += run.text + " ";
    return text;
}

double hertzOf(const std::string& pitch, const Element& play) {
    // A letter's index is its distance in semitones from C; the spaces stand for the black keys.
    constexpr std::string_view semitones = "C D EF G A B";
    const bool altered = pitch.size() == 3 && (pitch[1] == '#' || pitch[1] == 'b');
    if (pitch.size() != (altered ? 3u : 2u) || semitones.find(pitch[0]) == semitones.npos ||
        !std::isdigit(pitch.back()))
        throw play.error(fmt::format("\"{}\" is not a pitch", pitch));
    const int alteration = !altered ? 0 : pitch[1] == '#' ? 1 : -1;
    // Semitones from A4, which is 440 Hz: C4 is 0 - 9 = -9, about 261.6 Hz, and Bb3 is 11 - 1 - 12
    // - 9 = -11, about 233.1 Hz.
    const int fromA4 = static_cast<int>(semitones.find(pitch[0])) + alteration + 12 * (pitch.back() - '4') - 9;
    return 440 * std::exp2(fromA4 / 12.0);
}

std::vector<std::string> stepsOf(const Element& play) {
    auto bar = splitWords(textOf(play));
    std::erase(bar, "|");
    std::vector<std::string> steps;
    for (int i = 0; i < play.number("times", 1); ++i) steps.insert(steps.end(), bar.begin(), bar.end());
    return steps;
}

// Each word is a step: "-" holds the last chord, "." rests, and anything else is a chord such as
// "C4+E4", where "C4~C5" glides. At tempo 120 with step 0.5 and length 1, "C4 - E4" starts C4 at 0
// for 0.75 s and E4 at 0.5 s.
std::vector<Note> notesOf(const Element& play, double beatSeconds) {
    std::vector<Note> notes;
    double time = play.number("from", 0) * beatSeconds;
    double step = play.number("step", 0.1) * beatSeconds;
    const double length = play.number("length", 1) * beatSeconds;
    double gain = play.number("gain", 1);
    size_t lastChord = 0;
    for (const std::string& word : stepsOf(play)) {
        if (word == "-") {
            for (size_t i = lastChord; i < notes.size(); ++i) notes[i].length += step;
        } else if (word != ".") {
            lastChord = notes.size();
            std::istringstream chord(word);
            for (std::string pitch; std::getline(chord, pitch, '+');) {
                const size_t glide = pitch.find('~');
                const double hertz = hertzOf(pitch.substr(0, glide), play);
                const double endHertz = glide == std::string::npos ? hertz : hertzOf(pitch.substr(glide + 1), play);
                // Notes alternate around the pan, the first to the left: with pan 0 and spread
                // 0.25 they lie at -0.25, 0.25, -0.25.
                const double pan = play.number("pan", 0) + play.number("spread", 0.25) * (notes.size() % 2 ? 1 : -1);
                notes.push_back({hertz, endHertz, time, length, gain, std::clamp(pan, -1.0, 1.0)});
            }
        }
        time += step;
        // Both factors build up over each step, rests and holds included: a slow of 1.1 makes the
        // third step 1.21 times the first.
        step *= play.number("slow", 1);
        gain *= play.number("swell", 1);
    }
    // A lone note has nothing to be spread against, so it sits at the pan itself.
    if (notes.size() == 1) notes[0].pan = play.number("pan", 0);
    return notes;
}

Tone toneOf(const Element& layer, const Note& note) {
    const double hertz = note.hertz * layer.number("ratio", 1);
    const double endHertz = note.endHertz * layer.number("ratio", 1) * layer.number("bend", 1);
    const size_t frames = framesOf(note.length * layer.number("share", 1));
    // Of sox's two exponential sweeps, "/" silences a falling sawtooth; "-" does not.
    const std::map<std::string, std::string> values{
        {"$length", fmt::format("{}s", frames)},
        {"$half", fmt::format("{}s", frames / 2)},
        {"$most", fmt::format("{}s", frames * 9 / 10)},
        {"$hz", fmt::format("{:.2f}", hertz)},
        {"$glide", hertz == endHertz ? fmt::format("{:.2f}", hertz) : fmt::format("{:.2f}-{:.2f}", hertz, endHertz)}};
    Tone tone{.frames = frames};
    for (const std::string& word : splitWords(textOf(layer)))
        tone.effects += (values.contains(word) ? values.at(word) : word) + " ";
    return tone;
}

Score scoreOf(const Element& sound, const Voices& voices) {
    const double beatSeconds = 60 / sound.number("tempo", 60);
    Score score{.name = sound.attribute("name"),
                .effects = sound.attribute("effects"),
                .loudness = sound.number("loudness", defaultLoudness),
                .loopFrames = framesOf(sound.number("loop", 0) * beatSeconds)};
    for (const Element& play : sound.children) {
        const auto voice = voices.find(play.attribute("voice"));
        if (voice == voices.end()) throw play.error(fmt::format("there is no voice \"{}\"", play.attribute("voice")));
        // Each note sounds every layer of its voice, so a chord of 3 notes on 2 layers makes 6
        // strikes.
        for (const Note& note : notesOf(play, beatSeconds))
            for (const Element& layer : voice->second.children)
                score.strikes.push_back(
                    {toneOf(layer, note), framesOf(note.start), note.gain * layer.number("gain", 1), note.pan});
    }
    if (score.name.empty() || score.strikes.empty()) throw sound.error("a sound needs a name and a note");
    return score;
}

}  // namespace

std::vector<Score> readScores(const Element& voicesFile, const Element& recipeFile) {
    Shorthand shorthand;
    // Both files are learnt before either is expanded, so that expanding one can draw on the
    // other.
    shorthand.learn(voicesFile);
    shorthand.learn(recipeFile);
    Voices voices;
    // A later voice with the same id replaces the earlier one.
    for (const Element& voice : shorthand.expand(voicesFile)) voices[voice.attribute("id")] = voice;

    std::vector<Score> scores;
    std::set<std::string> names;
    for (const Element& sound : shorthand.expand(recipeFile)) {
        scores.push_back(scoreOf(sound, voices));
        // The name becomes the sound's file name, so a second sound with it would overwrite the
        // first.
        if (!names.insert(scores.back().name).second) throw sound.error("this sound's name is taken");
    }
    return scores;
}

}  // namespace orb::baker
