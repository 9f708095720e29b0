#!/usr/bin/env python3
"""Writes a replay recording from a route: a readable list of steps.

    make-recording.py ROUTE RECORDING STAGES

Each line of ROUTE is one step (# starts a comment):

    ACTION N      the action, one of the game's input action names, pressed
                  in each of the next N frames
    wait N        N frames with nothing pressed
    scene NAME    the game is in scene NAME once the frames so far have run
    alive NAME    the same, and the player stands alive there
    mark LABEL    a point a test looks at, once the frames so far have run

RECORDING gets the recording, named after its file; STAGES gets one line
per scene, alive or mark step: the frame count, the word and its value.

A replay presses the action of a time key in the frame whose running time,
one float 1/60 s step added per frame, rounds to that key. Over minutes the
float sum drifts from frame/60 by more than a millisecond, so the keys are
worked out here the way the game adds them up.
"""
import os
import struct
import sys


def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


STEP = f32(1.0 / 60.0)
CHECKS = ("scene", "alive", "mark")


def milliseconds(seconds):
    """The time key of a running time, in whole milliseconds."""
    return int(f32(seconds * f32(1000.0)) + 0.5)


def read_route(path):
    steps = []
    with open(path) as route:
        for number, line in enumerate(route, 1):
            words = line.split("#", 1)[0].split()
            if not words:
                continue
            if len(words) != 2:
                sys.exit(f"{path}:{number}: expected two words, got: {line.strip()}")
            word, value = words
            if word in CHECKS:
                steps.append((word, value))
            elif value.isdigit():
                steps.append((word, int(value)))
            else:
                sys.exit(f"{path}:{number}: {value} is not a frame count")
    return steps


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    route, recording, stages = sys.argv[1:]
    frame, elapsed = 0, 0.0
    presses, checks = [], []
    for word, value in read_route(route):
        if word in CHECKS:
            checks.append(f"{frame} {word} {value}")
            continue
        for _ in range(value):
            frame += 1
            elapsed = f32(elapsed + STEP)
            if word != "wait":
                presses.append((milliseconds(elapsed), word))
    name = os.path.splitext(os.path.basename(recording))[0]
    with open(recording, "w") as out:
        out.write(f"<{name}>\n  <FrameSize Value=\"{len(presses)}\"/>\n")
        for index, (key, action) in enumerate(presses, 1):
            out.write(f"  <Frame{index} Time=\"{key // 1000}.{key % 1000:03d}\" Action=\"{action}\"/>\n")
        out.write(f"  <EndTimer Value=\"{frame / 60 + 1:.3f}\"/>\n</{name}>\n")
    with open(stages, "w") as out:
        out.write("\n".join(checks) + "\n")


if __name__ == "__main__":
    main()
