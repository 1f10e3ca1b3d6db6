"""The five pieces. Each states its theme, answers it, turns to a bridge and comes home in full."""

import soundfont as gm
from notation import Piece


def main_menu():
    """A fireside waltz in G major."""
    opening = "D5:3 B4:1 G4:2 | A4:2 D5:2 F#5:2 | G5:3 F#5:1 E5:2 | E5:4 G5:2 |"
    theme = "G D Em C G C Am D", opening + "D5:3 B4:1 D5:2 | E5:2 D5:1 C5:1 B4:1 C5:1 | A4:2 C5:2 E5:2 | D5:5 r:1"
    answer = "G D Em C G Am D G", opening + "D5:2 G5:2 B5:2 | A5:3 G5:1 E5:2 | F#5:2 E5:2 F#5:2 | G5:5 r:1"
    bridge = (
        "Em Bm C G Am Em C D",
        "B4:2 E5:2 G5:2 | F#5:4 D5:2 | E5:3 D5:1 C5:2 | B4:4 D5:2 |"
        "C5:2 E5:2 A5:2 | G5:3 F#5:1 E5:2 | E5:2 G5:2 E5:2 | A4:2 B4:2 C5:2",
    )
    piece = Piece(tempo=108, eighths=6, form=[theme, answer, bridge, answer])
    piece.melody(gm.FLUTE, 0, during=[1, 2, 4], pan=-0.1)
    piece.melody(gm.OBOE, -1, during=[3], pan=0.1)
    piece.melody(gm.CELESTA, -11, during=[2], octave=1, pan=0.4)
    piece.melody(gm.HORNS, -5, during=[4], octave=-1, pan=0.25)
    piece.figure(gm.HARP, -4, "E3", "023432", pan=-0.4, hold=1.9, reverb=0.6)
    piece.chords(gm.GUITAR, -10, "G3", ".oo", during=[2, 4], pan=0.45)
    piece.chords(gm.SLOW_STRINGS, -8, "G3", "o", during=[2, 3, 4])
    piece.figure(gm.UPRIGHT_BASS, -4, "E2", "0---2-")
    piece.drums(gm.KIT, -17, {gm.LOW_CONGA: "x.....", gm.SHAKER: "..xoxo"}, {gm.HIGH_CONGA: "...oox"}, pan=0.2)
    piece.drums(gm.KIT, -23, {gm.TAMBOURINE: "..o.x."}, during=[3, 4], pan=-0.3)
    piece.accent(gm.KIT, -24, gm.TRIANGLE)
    return piece


def aggression():
    """Brass over a hammering three-three-two in D minor."""
    opening = "D4:3 D4:1 A4:3 G4:1 | F4:1 G4:1 A4:2 D4:3 r:1 | F4:3 F4:1 Bb4:3 A4:1 | G4:1 F4:1 E4:2 G4:3 r:1 |"
    theme = "Dm Dm Bb C Dm F Gm A", opening + "D4:3 F4:1 A4:2 D5:2 | C5:3 A4:3 F4:2 | G4:3 Bb4:3 G4:2 | A4:6 r:2"
    answer = "Dm Dm Bb C Gm Bb A Dm", opening + "G4:3 Bb4:1 D5:4 | F5:3 D5:3 Bb4:2 | E5:3 C#5:3 A4:2 | D5:6 r:2"
    bridge = (
        "Bb F Gm Dm Bb C A A",
        "D5:6 F5:2 | C5:6 A4:2 | Bb4:3 C5:1 D5:2 Bb4:2 | A4:8 | D5:4 F5:4 | E5:4 G5:4 | A5:6 E5:2 | C#5:3 E5:3 A4:2",
    )
    piece = Piece(tempo=144, eighths=8, form=[theme, answer, bridge, answer])
    piece.melody(gm.BRASS, 0, during=[1, 2, 4])
    piece.melody(gm.TROMBONE, -5, during=[2, 4], octave=-1, pan=0.3)
    piece.melody(gm.STRINGS, 0, during=[3], pan=-0.2)
    piece.melody(gm.STRINGS, -5, during=[4], octave=1, pan=-0.3)
    piece.figure(gm.STRINGS, -5, "A2", "30030020", pan=-0.35, hold=0.7)
    piece.chords(gm.HORNS, -8, "F3", "X-.X-.x.", during=[2, 3, 4], pan=0.4)
    piece.chords(gm.CHOIR, -8, "A3", during=[3, 4])
    piece.figure(gm.PICKED_BASS, -3, "A1", "00000023", reverb=0)
    groove = {gm.KICK: "X.....X...x.....", gm.SNARE: "....X.......X...", gm.HAT: "x.o.x.o.x.o.x.o."}
    fill = {gm.SNARE: "....X...xo......", gm.HIGH_TOM: "..........Xx....", gm.LOW_TOM: "............XxXx"}
    piece.drums(gm.KIT, -4, groove, fill, during=[1, 2, 4])
    piece.drums(gm.TAIKO, -6, {48: "X..x..x."}, {48: "X..x..x.x.xxX.XX"}, during=[3, 4])
    piece.accent(gm.KIT, -14, gm.CRASH)
    return piece


def orc_chase():
    """A galloping jig in E minor, with war drums."""
    opening = "E5:2 B4:1 E5:1 F#5:1 G5:1 | B5:2 G5:1 E5:3 | D5:2 A4:1 D5:1 E5:1 F#5:1 | A5:2 F#5:1 D5:3 |"
    theme = (
        "Em Em D D Em C Am B",
        opening + "E5:2 B4:1 E5:1 F#5:1 G5:1 | G5:1 A5:1 G5:1 E5:2 C5:1 | A4:1 C5:1 E5:1 A5:2 G5:1 | F#5:3 B4:2 r:1",
    )
    answer = (
        "Em Em D D C Am B Em",
        opening + "G5:2 E5:1 C6:2 B5:1 | A5:1 G5:1 F#5:1 E5:2 A5:1 | F#5:2 D#5:1 B4:2 D#5:1 | E5:5 r:1",
    )
    bridge = (
        "Em F Em F Am G F B",
        "E4:3 G4:3 | F4:5 A4:1 | G4:3 E4:3 | F4:2 A4:1 C5:3 | C5:3 A4:3 | B4:3 G4:3 | A4:3 C5:3 | B4:5 r:1",
    )
    piece = Piece(tempo=204, eighths=6, form=[theme, answer, bridge, bridge, theme, answer])
    piece.melody(gm.VIOLIN, -1, during=[1, 2, 5, 6], pan=-0.2)
    piece.melody(gm.DULCIMER, -6, during=[1, 2, 5, 6], octave=-1, pan=0.3)
    piece.melody(gm.PAN_FLUTE, -5, during=[2, 6], pan=0.1)
    piece.melody(gm.TROMBONE, 0, during=[3, 4], octave=-1)
    piece.melody(gm.HORNS, -3, during=[4], pan=0.3)
    piece.figure(gm.MARIMBA, -8, "C3", "023232", pan=-0.45)
    piece.chords(gm.STRINGS, -8, "G3", "X.xX.x", during=[2, 4, 5, 6], pan=0.4)
    piece.chords(gm.CHOIR, -8, "E3", "X-.x-.", during=[3, 4, 6])
    piece.figure(gm.TUBA, -4, "B1", "0-.2-0", reverb=0.1)
    piece.drums(gm.TAIKO, -4, {45: "X..x..", 55: "..o..x"}, {55: ".xxXxX"})
    groove = {gm.LOW_CONGA: "x.o...", gm.HIGH_CONGA: "...xoo", gm.TAMBOURINE: "o..x..", gm.KICK: "x..o.."}
    piece.drums(gm.KIT, -9, groove, {gm.LOW_TOM: "...xxX"}, pan=0.15)
    piece.accent(gm.ORCHESTRA_KIT, -15, gm.CYMBALS)
    return piece


def paranoia():
    """A limping seven-eight in C minor that keeps looking over its shoulder."""
    opening = "G4:2 C5:2 Eb5:2 D5:1 | C5:2 F#4:2 G4:3 | Ab4:2 C5:2 Eb5:2 F5:1 | D5:2 B4:2 G4:2 r:1 |"
    theme = "Cm Cm Ab G Cm Fm Db G", opening + "G5:2 F#5:2 G5:2 Eb5:1 | F5:4 C5:3 | Db5:2 F5:2 Ab4:3 | B4:6 r:1"
    answer = "Cm Cm Ab G Fm Db G Cm", opening + "F5:2 G5:2 Ab5:3 | F5:2 Db5:2 Ab4:3 | G4:2 B4:2 D5:3 | C5:6 r:1"
    bridge = (
        "Abm Cm Abm Cm Fm Db G G",
        "Eb5:4 B4:3 | C5:7 | Ab5:4 Eb5:3 | G5:7 | Ab5:4 F5:3 | F5:4 Db5:3 | D5:4 F5:3 | G5:2 D5:2 B4:3",
    )
    piece = Piece(tempo=138, eighths=7, form=[theme, answer, bridge, answer])
    piece.melody(gm.CLARINET, 0, during=[1, 2, 4], pan=-0.1)
    piece.melody(gm.XYLOPHONE, -11, during=[2, 4], octave=1, pan=0.4)
    piece.melody(gm.TREMOLO_STRINGS, -1, during=[3, 4], pan=-0.25)
    piece.melody(gm.CELESTA, -8, during=[3], octave=1, pan=0.4)
    piece.figure(gm.PIZZICATO, -5, "F2", "0232432", pan=-0.4)
    piece.figure(gm.HARPSICHORD, -11, "F3", "32123212321012", during=[2, 3, 4], pan=0.45)
    piece.chords(gm.OOHS, -9, "G3")
    piece.figure(gm.BASSOON, -7, "B1", "0.0.2.3", pan=0.2)
    piece.figure(gm.UPRIGHT_BASS, -4, "F1", "0-0-0--", reverb=0.1)
    groove = {gm.KICK: "X...x..", gm.RIM: "..X...x", gm.HAT: "xoxoxoo"}
    piece.drums(gm.KIT, -7, groove, {gm.MID_TOM: "........xo....", gm.LOW_TOM: "..........xoXx"})
    piece.drums(gm.TAIKO, -8, {43: "X...x.."}, during=[3, 4])
    piece.accent(gm.BELLS, -10, gm.pitch("C4"))
    return piece


def orchestra_battle_fight():
    """A heroic march in A minor with a bridge in the relative major."""
    opening = (
        "A4:1.5 A4:0.5 E5:4 D5:1 E5:1 | F5:3 E5:1 C5:2 A4:2 | G4:1.5 G4:0.5 C5:2 E5:2 G5:2 | D5:6 B4:2 |"
        "A4:1.5 A4:0.5 E5:4 G5:1 E5:1 |"
    )
    theme = "Am F C G Am F Dm E", opening + "A5:3 G5:1 F5:2 C5:2 | D5:2 F5:2 E5:2 D5:2 | E5:6 r:2"
    answer = "Am F C G Am F E Am", opening + "F5:2 A5:2 F5:2 D5:2 | E5:3 B4:1 E5:2 G#5:2 | A5:6 r:2"
    bridge = (
        "F G C Am Dm G E E",
        "C5:4 A4:2 C5:2 | D5:4 B4:2 D5:2 | E5:3 F5:1 G5:4 | E5:6 C5:2 |"
        "F5:4 A5:4 | G5:3 F5:1 D5:4 | E5:4 G#5:4 | B5:4 G#5:2 E5:2",
    )
    piece = Piece(tempo=132, eighths=8, form=[theme, answer, bridge, answer])
    piece.melody(gm.HORNS, -1, during=[1, 2, 4], octave=-1, pan=-0.2)
    piece.melody(gm.TRUMPET, -2, during=[2, 4], pan=0.15)
    piece.melody(gm.STRINGS, 0, during=[3], pan=-0.25)
    piece.melody(gm.FLUTE, -8, during=[3], octave=1, pan=0.2)
    piece.melody(gm.GLOCKENSPIEL, -15, during=[4], octave=1, pan=0.45)
    piece.figure(gm.STRINGS, -6, "E3", "0-002-003-002-00", during=[1, 2, 4], pan=-0.4, hold=0.75)
    piece.figure(gm.HARP, -7, "C3", "0123456543212342", during=[3], pan=0.4, hold=2)
    piece.chords(gm.TROMBONE, -9, "D3", "X--xx-..", during=[2, 4], pan=0.4)
    piece.chords(gm.CHOIR, -8, "A3", during=[1, 3, 4])
    piece.figure(gm.TUBA, -5, "A1", "0-.02-0-", reverb=0.2)
    piece.figure(gm.TIMPANI, -7, "D2", "0......0", hold=2)
    groove = {gm.KICK: "X.......x.......", gm.SNARE: "x.ooX.o.x.ooX.oo"}
    piece.drums(gm.ORCHESTRA_KIT, -7, groove, {gm.SNARE: "x.ooX.o.ooxxxxXX"})
    piece.accent(gm.ORCHESTRA_KIT, -12, gm.CYMBALS)
    return piece


PIECES = {
    "mainMenu": main_menu,
    "Aggression": aggression,
    "OrcChase": orc_chase,
    "Paranoia": paranoia,
    "OrchestraBattleFight": orchestra_battle_fight,
}
