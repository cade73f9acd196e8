/*
 * Renders three looping themes and a set of jingles from notes and drum patterns written as text.
 * Each theme makes its own `Piece`, adds parts to its dry or its hall channel at a loudness and a
 * starting bar, and finally calls `loop` to mix them. Nothing is shared between themes. The bar
 * count given to `loop` has to agree with the chords, tunes and drum repeats, which are counted by
 * hand.
 */
#include "bake/kit/Output.h"
#include "bake/kit/sound/Instruments.h"
#include "bake/kit/sound/Sequencer.h"

using namespace kf::bake;
using namespace kf::bake::band;

namespace {

/// Music sits well under gunfire and voices.
constexpr float MusicLevel = -23;
constexpr float JingleLevel = -19;

/// Four beats to the bar, with a mixing desk of two channels: one dry, one sent to the hall.
struct Piece {
    // Four beats of 60 / tempo seconds make a bar of 240 / tempo: 2.5 seconds at 96 beats per
    // minute.
    explicit Piece(float beatsPerMinute) : bar(240 / beatsPerMinute) { }

    // Bars count from 0, so `fromBar` 8 enters with the ninth bar, 20 seconds in at 96 beats per
    // minute. The level is set on the part alone, before it joins the channel.
    void dry(const Sound& part, float level, int fromBar = 0)
    {
        front.add(part.atLoudness(level), float(fromBar) * bar);
    }
    void wet(const Sound& part, float level, int fromBar = 0)
    {
        hall.add(part.atLoudness(level), float(fromBar) * bar);
    }

    /// A drum pattern of `length` bars, played `times` times.
    Sound drums(const Sound& drum, std::string_view pattern, int length, int times) const
    {
        // A bar is sixteen characters, and `length` has to match the bars written in the pattern.
        // It may be longer, as with a lone cymbal "X" of length 8, which then sounds once every
        // eight bars.
        return sixteenths.beats(drum, pattern).repeated(times, float(length) * bar);
    }

    Sound loop(int bars, float hallSeconds) const
    {
        // Only the hall channel gets the reverb; the dry one is added after it. The high-pass
        // follows the sum and so clears the lowest rumble from both. Both channels are read as
        // they stand, so every part must be in before this call.
        return hall.reverberant(hallSeconds, 0.3f).add(front).highpass(30).looped(float(bars) * bar);
    }

    // Must stay declared above the sequencers: members are initialised in order of declaration,
    // and their step lengths are worked out from it.
    float bar;
    Sequencer wholes{bar}, eighths{bar / 8}, sixteenths{bar / 16};
    Sound front, hall;
};

/// A march in D minor: strings and drums set out, then the horns take the tune.
Sound menuTheme()
{
    // One chord a bar, sixteen in all, which is the length of the loop.
    constexpr auto Chords = "D3+F3+A3 D3+F3+A3 Bb2+D3+F3 C3+E3+G3 | D3+F3+A3 F3+A3+C4 G2+Bb2+D3 A2+C#3+E3 |"
                            "Bb2+D3+F3 F3+A3+C4 G2+Bb2+D3 D3+F3+A3 | Bb2+D3+F3 G2+Bb2+D3 A2+D3+E3 A2+C#3+E3";
    // Both tunes have eight bars of eight eighths. `Answer` is entered at bar 8, straight after
    // `Call`, and together they fill the sixteen bars.
    constexpr auto Call = "D4 - - A3 D4 - E4 - | F4 - - - - - E4 D4 | F4 - - D4 F4 - G4 - | E4 - - - C4 - - . |"
                          "D4 - - A3 D4 - F4 - | A4 - - - - - G4 F4 | G4 - - F4 D4 - Bb3 - | E4 - - - A3 - - .";
    constexpr auto Answer = "D5 - - - - - C5 Bb4 | C5 - - - A4 - F4 - | Bb4 - - - - - A4 G4 | A4 - - - F4 - D4 - |"
                            "F4 - - G4 Bb4 - D5 - | D5 - - C5 Bb4 - G4 - | A4 - - - - - - - | E4 - - - C#4 - - .";
    Piece piece(112);
    piece.wet(piece.sixteenths.accompany(staccato, Chords, "0 . 0 0 2 . 0 0 1 . 0 0 2 . 1 2"), -26);
    piece.wet(piece.wholes.accompany(strings, Chords, "*", 1), -28);
    piece.dry(piece.eighths.accompany(bass, Chords, "0 - . 0 0 - 0 0", -1), -24);
    piece.wet(piece.eighths.notes(brass, Call), -22);
    piece.wet(piece.eighths.notes(brass, Answer), -20.5f, 8);
    // The bell doubles the horns' answer note for note, 10.5 below them, so it colours the tune
    // more than it is heard by itself.
    piece.wet(piece.eighths.notes(bell, Answer), -31, 8);
    piece.wet(piece.drums(warDrum(62), "X.....x.X.......|X.....x.X...x.x.", 2, 8), -23);
    piece.wet(piece.drums(snare(), "....X..o....X.oo|....X..o.o..X.o.|....X..o....X.oo|....X..oxoxoXxXx", 4, 4), -28);
    // One bar played eight times from bar 8, so the hat joins only for the second half.
    piece.dry(piece.drums(hat(), "x.o.x.o.x.o.x.oo", 1, 8), -39, 8);
    piece.wet(piece.drums(cymbal(), "X", 8, 2), -31);
    return piece.loop(16, 1.9f);
}

/// An easy groove in A minor to browse by.
Sound shopTheme()
{
    // Twelve chords for twelve bars. Each has four tones: the bass takes tone 0, and the electric
    // piano takes tones 1, 2 and 3 as three separate parts in the same rhythm.
    constexpr auto Chords = "A2+C4+E4+G4 A2+C4+E4+B4 D3+C4+F4+A4 D3+C4+E4+F4 | F2+A3+C4+E4 E2+G#3+D4+G4 A2+C4+E4+G4 "
                            "G2+B3+D4+F4 | F2+A3+C4+E4 D3+A3+C4+F4 B2+A3+D4+F4 E2+G#3+B3+D4";
    constexpr auto Tune = ". . E5 G5 A5 - G5 E5 | - - D5 E5 - - . . | . . D5 F5 A5 - G5 F5 | E5 - D5 - - - . . |"
                          ". C5 E5 G5 A5 - C6 - | B5 - G#5 - E5 - D5 - | E5 - - C5 A4 - - - | . . B4 D5 F5 - E5 D5 |"
                          "E5 - - - C5 - A4 - | . D5 F5 A5 - - F5 - | D5 - - F5 - - D5 B4 | E5 - - - - - . .";
    Piece piece(96);
    for (const auto voice :
         {"1 - - - - . 1 - . . 1 - - - . .", "2 - - - - . 2 - . . 2 - - - . .", "3 - - - - . 3 - . . 3 - - - . ."})
        piece.wet(piece.sixteenths.accompany(electricPiano, Chords, voice), -29);
    piece.dry(piece.sixteenths.accompany(bass, Chords, "0 - - . . . 0 . 0 - . 0 . . 0 ."), -23);
    // The echo comes three sixteenths of a bar late, 0.47 seconds at this tempo, so the repeats
    // fall on the sixteenth grid.
    piece.wet(piece.eighths.notes(bell, Tune).echoed(piece.bar * 3 / 16, 0.25f, 2), -24);
    piece.dry(piece.drums(kick(), "X.....x.X.......|X.....x.X..x....", 2, 6), -24);
    piece.wet(piece.drums(snare().lowpass(4500), "....X..o....X...|....X....o..X..o", 2, 6), -30);
    piece.dry(piece.drums(hat(), "X.xoX.x.X.xoX.xo", 1, 12), -38);
    return piece.loop(12, 1.2f);
}

/// Hard rock in E minor, to sell a gun with.
Sound weaponsTheme()
{
    constexpr auto Chords = "E2+B2+E3 E2+B2+E3 G2+D3+G3 A2+E3+A3 | E2+B2+E3 E2+B2+E3 C3+G3+C4 D3+A3+D4 |"
                            "C3+G3+C4 G2+D3+G3 D3+A3+D4 E2+B2+E3 | C3+G3+C4 A2+E3+A3 B2+F#3+B3 B2+F#3+B3";
    constexpr auto Tune = "E4 - . E4 G4 - A4 B4 | - - A4 G4 E4 - - . | G4 - - E4 G4 - C5 - | A4 - - - F#4 - D4 - |"
                          "E5 - - - D5 - C5 - | D5 - - B4 - - G4 - | A4 - - D5 - - F#5 - | E5 - - - B4 - - . |"
                          "G5 - - - F#5 - E5 - | E5 - - C5 - - A4 - | B4 - - - D#5 - - - | F#5 - - - - - . .";
    Piece piece(140);
    const Sound riff = piece.sixteenths.accompany(guitar, Chords, "* - - 0 0 . * - - 0 0 . * - 0 0");
    // The whole riff is distorted as one sound, so the tones of a chord grind against each other.
    // The filters have to follow the drive, because it is the drive that adds the harsh overtones
    // they take off.
    piece.wet(riff.driven(14).highpass(100).lowpass(3400, 1.1f).lowpass(4500), -25);
    piece.dry(piece.eighths.accompany(bass, Chords, "0 0 0 0 0 0 0 0", -1), -25);
    // The tune has twelve bars and enters at bar 4, after four bars of riff alone, so it ends with
    // the loop.
    piece.wet(piece.eighths.notes(lead, Tune).echoed(piece.bar * 3 / 16, 0.28f, 2), -24, 4);
    piece.dry(piece.drums(kick(), "X.....X.X.x.....", 1, 16), -22);
    piece.wet(piece.drums(snare(), "....X.......X...|....X.......X..o|....X.......X...|....X...x.xxXxXx", 4, 4), -25);
    piece.dry(piece.drums(hat(), "X.x.X.x.X.x.X.x.", 1, 16), -35);
    piece.wet(piece.drums(cymbal(), "X", 4, 4), -30);
    return piece.loop(16, 1);
}

void bakeJingles(const Output& output)
{
    const auto jingle = [&](std::string_view name, const Sound& sound) {
        // The reverb goes on before the trim, so that the trim works on the sound with its tail.
        sound.reverberant(1.2f, 0.25f).trimmed().save(output, name, JingleLevel);
    };
    // The step lengths are in seconds, as jingles keep no bars.
    const Sequencer quick{0.065f}, march{0.125f}, slow{0.3f};
    // Each entry is a sound, then its gain, then its start in seconds. The cymbal's 0.25 is two
    // steps of 0.125, so it falls on the third chord, the one that is held.
    jingle("startgame", mix({{march.notes(brass, "D3+A3 D3+A3 D3+A3+D4 - - -")},
                             {march.beats(warDrum(62), "xxX"), 0.8f},
                             {cymbal(), 0.2f, 0.25f}}));
    jingle("upgrade",
           mix({{quick.notes(lead, "G4 C5 E5 G5 C6 - -"), 0.6f}, {quick.notes(bell, ". . . . C5+G5+E6 - - -")}}));
    jingle("get", mix({{quick.notes(bell, "A5 C#6 E6 . C#6+A6 - - -")},
                       {quick.notes(electricPiano, "A3+E4 - - - A4+C#5 - - - -"), 0.6f}}));
    // The last chord, the last snare stroke and the cymbal all fall on step 15, 1.875 seconds in.
    // Adding or dropping a step in one line means shifting the others.
    jingle("win", mix({
                      {march.notes(brass, "A3 A3 A3 D4 - - F#4 - A4 - - G4+Bb4 - G4+C5 - F#4+A4+D5 - - - - - -")},
                      {march.notes(bass, "D2 - - D2 - - - - D2 - - Bb1 - C2 - D2 - - - - - -"), 0.4f},
                      {march.beats(snare(), "oxxX..x.X..X.XxX"), 0.4f},
                      {cymbal(), 0.25f, 15 * march.stepSeconds},
                  }));
    jingle("win_short", mix({{march.notes(brass, "D4 F#4 D4+A4+D5 - - -")}, {march.beats(snare(), "oxX"), 0.4f}}));
    jingle("lost", mix({
                       {slow.notes(brass, "A3 G3 F3 E3 - D3 - - -")},
                       {slow.notes(strings, "D3+F3 - Bb2+D3 A2+C#3 - D2+A2+F3 - - -"), 0.7f},
                       {slow.beats(warDrum(50), "X..x.X"), 0.8f},
                   }));
    jingle("lost_short", mix({{slow.notes(brass, "Eb3+Bb3 D3+A3 - -")}, {slow.beats(warDrum(50), "xX"), 0.8f}}));
}

void bakeMusic(const Output& output)
{
    menuTheme().save(output, "menubg", MusicLevel + 1);
    shopTheme().save(output, "shopbg", MusicLevel);
    weaponsTheme().save(output, "weapons", MusicLevel);
    bakeJingles(output);
}

} // namespace

int main(int argc, char** argv)
{
    return run(argc, argv, bakeMusic);
}
