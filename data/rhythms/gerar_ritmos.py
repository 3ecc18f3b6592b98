#!/usr/bin/env python3
"""Writes the shipped rhythm base (ritmos.xml) and the small base of the tests.

The rhythms are written here as right-hand figures; this script turns them into the stored form:
Windows-1252 text, lines ended by a lone CR, TAB indentation, events as "tick kind row [intensity]"
lines. Run it after changing a rhythm and commit both outputs:

    python3 data/rhythms/gerar_ritmos.py

Rows: 5 is the thumb on the chord's lowest played string; 1, 2 and 3 are the fingers on the next
three played strings above it. 48 ticks make a beat.
"""
import os

TPB = 48
E8, E16, T8 = 24, 12, 16  # eighth, sixteenth, triplet eighth

# A hit: (tick, kind, intensity, length or None to let it ring until the row is played again).
# Kinds: "D" down strum over the four rows (thumb first, one tick apart), "d" down strum without the
# thumb, "U" up strum over the fingers, "B" the thumb alone, "A" thumb and fingers together (a
# pinch), "F" the three fingers together, or a string of rows ("5", "13", "2") played together.
KINDS = {"D": [5, 1, 2, 3], "d": [1, 2, 3], "U": [3, 2, 1], "B": [5], "A": [5, 1, 2, 3], "F": [1, 2, 3]}
SPREAD = {"D", "d", "U"}


def notas(hits, duracao):
    """The pattern's events, sorted: note ends before note starts at one tick."""
    starts = []
    for tick, kind, vel, length in hits:
        rows = KINDS.get(kind) or [int(c) for c in kind]
        for i, row in enumerate(rows):
            t = tick + (i if kind in SPREAD else 0)
            v = vel if (row == 5 or i == 0) else max(1, vel - 6)
            starts.append((t, row, v, length))
    starts.sort()
    events = []
    for k, (t, row, v, length) in enumerate(starts):
        nxt = [s[0] for s in starts[k + 1:] if s[1] == row]
        end = duracao if length is None else min(t + length, duracao)
        if nxt:
            end = min(end, nxt[0])
        assert end > t, (t, row)
        events.append((t, 0, row, v))
        events.append((end, 1, row, None))
    # Ends (kind 1) first at one tick, then starts, louder first.
    events.sort(key=lambda e: (e[0], 0 if e[1] == 1 else 1, -(e[3] or 0)))
    return events


def padrao(nome, hits, compasso=4, compassos=1):
    return (nome, compasso, compassos, compasso * compassos * TPB, hits)


def ending(compasso=4, kind="D"):
    return padrao("Ending", [(0, kind, 105, None)], compasso)


RITMOS = [
    ("Pop Rock", [
        # D . D U . U D U
        padrao("Groove", [(0, "D", 105, None), (48, "d", 95, None), (72, "U", 75, None),
                          (120, "U", 78, None), (144, "D", 100, None), (168, "U", 75, None)]),
        # Straight eighths with the backbeat on 2 and 4.
        padrao("Variation", [(0, "D", 100, None), (24, "U", 70, None), (48, "D", 110, None), (72, "U", 70, None),
                             (96, "D", 95, None), (120, "U", 70, None), (144, "D", 110, None),
                             (168, "U", 72, None)]),
        padrao("Intro", [(0, "D", 95, None), (96, "D", 90, None), (144, "d", 80, None), (168, "U", 70, None)]),
        ending(),
    ]),
    ("Folk", [
        # Thumb on 1 and 3, strums on 2 and 4 with an up-stroke after each.
        padrao("Groove", [(0, "B", 105, None), (48, "d", 95, None), (72, "U", 72, None),
                          (96, "B", 100, None), (144, "d", 95, None), (168, "U", 72, None)]),
        padrao("Variation", [(0, "B", 105, None), (24, "U", 65, None), (48, "d", 95, None), (72, "U", 72, None),
                             (96, "B", 100, None), (120, "U", 68, None), (144, "d", 95, None),
                             (168, "U", 72, None)]),
        padrao("Intro", [(0, "B", 95, None), (48, "d", 80, None), (96, "B", 90, None), (144, "d", 80, None)]),
        ending(),
    ]),
    ("Ballad Arpeggio", [
        # p i m a m i m a, in eighths, every string left ringing.
        padrao("Groove", [(0, "5", 100, None), (24, "1", 80, None), (48, "2", 85, None), (72, "3", 90, None),
                          (96, "2", 80, None), (120, "1", 78, None), (144, "2", 82, None), (168, "3", 86, None)]),
        # Thumb and ring finger together, then the fingers climbing down.
        padrao("Variation", [(0, "53", 100, None), (24, "2", 80, None), (48, "1", 78, None), (72, "2", 80, None),
                             (96, "53", 95, None), (120, "2", 80, None), (144, "1", 78, None),
                             (168, "2", 80, None)]),
        padrao("Intro", [(0, "5", 95, None), (48, "1", 80, None), (96, "2", 82, None), (144, "3", 86, None)]),
        padrao("Ending", [(0, "5", 100, None), (24, "1", 80, None), (48, "2", 82, None), (72, "3", 90, None)]),
    ]),
    ("Travis Picking", [
        # The thumb alternates between the two lowest rows on every beat, muted short; the fingers
        # fill the off-beats.
        padrao("Groove", [(0, "53", 100, 40), (24, "2", 80, None), (48, "1", 92, 40), (72, "3", 85, None),
                          (96, "5", 96, 40), (120, "2", 80, None), (144, "1", 92, 40), (168, "3", 85, None)]),
        padrao("Variation", [(0, "53", 100, 40), (24, "2", 80, None), (48, "1", 92, 40), (72, "3", 85, None),
                             (96, "52", 96, 40), (120, "3", 82, None), (144, "1", 92, 40), (168, "2", 82, None)]),
        padrao("Intro", [(0, "5", 95, 40), (48, "1", 88, 40), (96, "5", 92, 40), (144, "1", 88, 40)]),
        padrao("Ending", [(0, "53", 100, None), (24, "2", 80, None), (48, "1", 85, None)]),
    ]),
    ("Waltz", [
        # Oom-pah-pah: a long bass, two short chords.
        padrao("Groove", [(0, "B", 105, None), (48, "F", 85, 30), (96, "F", 82, 30)], 3),
        padrao("Variation", [(0, "5", 100, None), (24, "1", 78, None), (48, "2", 82, None), (72, "3", 86, None),
                             (96, "2", 80, None), (120, "1", 76, None)], 3),
        padrao("Intro", [(0, "B", 95, None), (48, "F", 75, 30), (96, "F", 72, 30)], 3),
        ending(3),
    ]),
    ("Bossa Nova", [
        # Two bars: the thumb on 1 and 3, the fingers on the bossa clave (1, 2&, 4 | 2, 3&).
        padrao("Groove", [(0, "B", 95, 84), (96, "B", 90, 84), (192, "B", 95, 84), (288, "B", 90, 84),
                          (0, "F", 80, 20), (72, "F", 85, 20), (144, "F", 82, 20),
                          (240, "F", 85, 20), (312, "F", 82, 20)], 4, 2),
        padrao("Variation", [(0, "B", 95, 84), (96, "B", 90, 84), (192, "B", 95, 84), (288, "B", 90, 84),
                             (24, "F", 78, 20), (72, "F", 85, 20), (120, "F", 80, 20), (168, "F", 84, 20),
                             (216, "F", 80, 20), (264, "F", 84, 20), (336, "F", 82, 20)], 4, 2),
        padrao("Intro", [(0, "B", 85, 84), (96, "B", 82, 84), (72, "F", 70, 20), (144, "F", 70, 20)]),
        padrao("Ending", [(0, "A", 95, None)]),
    ]),
    ("Samba", [
        # Thumb like the surdo (the second beat of each pair the stronger), fingers in sixteenths.
        padrao("Groove", [(0, "B", 85, 44), (48, "B", 105, 44), (96, "B", 85, 44), (144, "B", 105, 44),
                          (12, "F", 70, 10), (36, "F", 85, 10), (60, "F", 72, 10), (72, "F", 88, 10),
                          (108, "F", 70, 10), (132, "F", 85, 10), (156, "F", 72, 10), (168, "F", 88, 10)]),
        padrao("Variation", [(0, "B", 85, 44), (48, "B", 105, 44), (96, "B", 85, 44), (144, "B", 105, 44),
                             (24, "F", 82, 10), (36, "F", 70, 10), (72, "F", 88, 10), (84, "F", 70, 10),
                             (120, "F", 82, 10), (132, "F", 70, 10), (168, "F", 88, 10)]),
        padrao("Intro", [(0, "B", 80, 44), (48, "B", 100, 44), (96, "B", 80, 44), (144, "B", 100, 44)]),
        padrao("Ending", [(0, "A", 95, 30), (36, "F", 85, 10), (48, "A", 110, None)]),
    ]),
    ("Bai\u00e3o", [
        # The thumb on 1 and the last sixteenth of 1 in each half bar, the fingers off the beat.
        padrao("Groove", [(0, "B", 105, 34), (36, "B", 90, 12), (96, "B", 105, 34), (132, "B", 90, 12),
                          (48, "F", 85, 18), (72, "F", 80, 18), (144, "F", 85, 18), (168, "F", 80, 18)]),
        padrao("Variation", [(0, "B", 105, 34), (36, "B", 90, 12), (96, "B", 105, 34), (132, "B", 90, 12),
                             (24, "F", 72, 12), (48, "F", 88, 18), (72, "F", 80, 18), (120, "F", 72, 12),
                             (144, "F", 88, 18), (168, "F", 80, 18)]),
        padrao("Intro", [(0, "B", 95, 34), (36, "B", 85, 12), (96, "B", 95, 34), (132, "B", 85, 12)]),
        padrao("Ending", [(0, "B", 100, 34), (36, "B", 90, 12), (48, "A", 105, None)]),
    ]),
    ("Xote", [
        # A lilting two-step: the bass on 1 and 3, the chord answered with a pickup sixteenth.
        padrao("Groove", [(0, "B", 100, None), (36, "F", 68, 10), (48, "F", 92, 30),
                          (96, "B", 95, None), (132, "F", 68, 10), (144, "F", 92, 30)]),
        padrao("Variation", [(0, "B", 100, None), (36, "F", 68, 10), (48, "F", 92, 20), (72, "F", 75, 20),
                             (96, "B", 95, None), (132, "F", 68, 10), (144, "F", 92, 20), (168, "F", 75, 20)]),
        padrao("Intro", [(0, "B", 90, None), (48, "F", 80, 30), (96, "B", 88, None), (144, "F", 80, 30)]),
        ending(),
    ]),
    ("Reggae", [
        # One drop: short chops on 2 and 4.
        padrao("Groove", [(48, "F", 100, 12), (144, "F", 100, 12)]),
        # The double skank: a sixteenth after each chop.
        padrao("Variation", [(48, "F", 100, 10), (60, "F", 72, 10), (144, "F", 100, 10), (156, "F", 72, 10)]),
        padrao("Intro", [(96, "B", 90, 40), (144, "F", 95, 12)]),
        padrao("Ending", [(48, "F", 100, 12), (96, "A", 100, None)]),
    ]),
    ("Country", [
        # Boom-chick: alternating bass on 1 and 3, short chords on 2 and 4.
        padrao("Groove", [(0, "5", 105, 44), (48, "23", 88, 20), (96, "1", 100, 44), (144, "23", 88, 20)]),
        padrao("Variation", [(0, "5", 105, 44), (48, "23", 88, 20), (72, "32", 70, 16),
                             (96, "1", 100, 44), (144, "23", 88, 20), (168, "32", 72, 16)]),
        padrao("Intro", [(0, "5", 95, 44), (96, "1", 92, 44), (144, "23", 80, 20)]),
        ending(),
    ]),
    ("Blues Shuffle", [
        # Long-short on every beat (the swung eighths), thumb and first finger together.
        padrao("Groove", [(t + o, "51", v if o == 0 else v - 30, 30 if o == 0 else 14)
                          for t, v in ((0, 105), (48, 95), (96, 100), (144, 95)) for o in (0, 32)]),
        padrao("Variation", [(0, "D", 100, None), (32, "U", 68, None), (48, "d", 92, None), (80, "U", 68, None),
                             (96, "D", 96, None), (128, "U", 68, None), (144, "d", 92, None),
                             (176, "U", 68, None)]),
        padrao("Intro", [(0, "51", 95, 30), (32, "51", 65, 14), (48, "51", 90, 30), (80, "51", 65, 14),
                         (96, "D", 100, None)]),
        padrao("Ending", [(0, "D", 100, 30), (32, "U", 70, 14), (48, "D", 110, None)]),
    ]),
]

TESTE = [
    ("Test Rock", [
        padrao("Groove", [(0, "B", 100, 48), (48, "F", 90, 24), (96, "B", 100, 48), (144, "F", 90, 24)]),
        ending(),
    ]),
    ("Test Waltz", [
        padrao("Groove", [(0, "B", 100, 48), (48, "F", 80, 24), (96, "F", 80, 24)], 3),
    ]),
]


def xml(ritmos):
    linhas = ["<colecaoRitmos>"]

    def valor(nivel, nome, texto):
        linhas.append("\t" * nivel + "<%s>%s</%s>" % (nome, texto, nome))

    for nome, padroes in ritmos:
        linhas.append("\t<ritmo>")
        valor(2, "nome", nome)
        linhas.append("\t\t<colecaoPadroes>")
        for nomeP, compasso, compassos, duracao, hits in padroes:
            linhas.append("\t\t\t<padrao>")
            valor(4, "nome", nomeP)
            valor(4, "origem", "0")
            valor(4, "peso", "0")
            valor(4, "compasso", str(compasso))
            valor(4, "numCompassos", str(compassos))
            valor(4, "duracaoTicks", str(duracao))
            linhas.append("\t\t\t\t<acordes>")
            valor(5, "tempo", "0")
            linhas.append("\t\t\t\t</acordes>")
            texto = "\r"
            for t, kind, row, vel in notas(hits, duracao):
                texto += "%d %d %d%s\r" % (t, kind, row, "" if vel is None else " %d" % vel)
            valor(4, "eventos", texto + "\t" * 5)
            linhas.append("\t\t\t</padrao>")
        linhas.append("\t\t</colecaoPadroes>")
        linhas.append("\t</ritmo>")
    linhas.append("</colecaoRitmos>")
    return ("\r".join(linhas) + "\r").encode("cp1252")


def main():
    raiz = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    with open(os.path.join(raiz, "data", "rhythms", "ritmos.xml"), "wb") as f:
        f.write(xml(RITMOS))
    with open(os.path.join(raiz, "tests", "data", "ritmos", "base-pequena.xml"), "wb") as f:
        f.write(xml(TESTE))


if __name__ == "__main__":
    main()
