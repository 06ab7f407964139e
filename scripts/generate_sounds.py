#!/usr/bin/env python3
"""Synthesises the game's sounds and music and encodes them as Ogg Vorbis.

Everything is made here from sine waves and seeded noise, with Python's
standard library only; `oggenc` (Debian package vorbis-tools) encodes the
result. The output is committed under assets/audio/, so the build does not
need this script; run it again after changing a sound:

    scripts/generate_sounds.py            # writes assets/audio/*.ogg
    scripts/generate_sounds.py --wav DIR  # also keeps the WAV files

The same script always writes the same samples (fixed seeds).
"""

import argparse
import array
import math
import os
import random
import shutil
import subprocess
import sys
import tempfile
import wave

RATE = 44100
TAU = 2.0 * math.pi


# ---------------------------------------------------------------- helpers

class Track:
    """A stereo buffer that notes are mixed into. With `circular` set, what
    sounds past the end wraps to the start, so the track loops seamlessly."""

    def __init__(self, seconds, circular=False):
        self.length = int(round(seconds * RATE))
        self.left = array.array("d", bytes(8 * self.length))
        self.right = array.array("d", bytes(8 * self.length))
        self.circular = circular

    def add(self, start_seconds, samples, gain=1.0, pan=0.0):
        """Mixes mono `samples` at a time; pan -1 (left) .. 1 (right)."""
        angle = (pan + 1.0) * math.pi / 4.0
        left_gain, right_gain = gain * math.cos(angle), gain * math.sin(angle)
        start = int(round(start_seconds * RATE))
        left, right, length = self.left, self.right, self.length
        for offset, value in enumerate(samples):
            index = start + offset
            if index >= length:
                if not self.circular:
                    break
                index %= length
            left[index] += value * left_gain
            right[index] += value * right_gain

    def mix(self, other, gain=1.0):
        for index in range(self.length):
            self.left[index] += other.left[index] * gain
            self.right[index] += other.right[index] * gain


def note_frequency(midi):
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


def envelope(count, attack, decay_seconds):
    """A short linear attack, then an exponential decay with time constant
    `decay_seconds`, and a 5 ms release to zero at the end."""
    attack_samples = max(1, int(attack * RATE))
    release = min(count, int(0.005 * RATE))
    factor = math.exp(-1.0 / (decay_seconds * RATE))
    level = 1.0
    values = array.array("d", bytes(8 * count))
    for i in range(count):
        if i < attack_samples:
            shape = i / attack_samples
        else:
            level *= factor
            shape = level
        if i >= count - release:
            shape *= (count - i) / release
        values[i] = shape
    return values


def tone(frequency, seconds, partials, attack=0.004, decay=0.25, vibrato=0.0):
    """A sum of harmonic partials [(multiple, amplitude)], enveloped."""
    count = int(seconds * RATE)
    shape = envelope(count, attack, decay)
    out = array.array("d", bytes(8 * count))
    for multiple, amplitude in partials:
        step = TAU * frequency * multiple / RATE
        if step > math.pi:  # above the Nyquist limit
            continue
        phase = 0.0
        for i in range(count):
            wobble = 1.0 + vibrato * math.sin(TAU * 5.0 * i / RATE) if vibrato else 1.0
            out[i] += amplitude * math.sin(phase)
            phase += step * wobble
    for i in range(count):
        out[i] *= shape[i]
    return out


def sweep(start_hz, end_hz, seconds, attack, decay, partials=((1, 1.0),)):
    """A tone whose pitch glides exponentially from start to end."""
    count = int(seconds * RATE)
    shape = envelope(count, attack, decay)
    out = array.array("d", bytes(8 * count))
    ratio = end_hz / start_hz
    for multiple, amplitude in partials:
        phase = 0.0
        for i in range(count):
            frequency = start_hz * ratio ** (i / count) * multiple
            out[i] += amplitude * math.sin(phase) * shape[i]
            phase += TAU * frequency / RATE
    return out


def noise_burst(rng, seconds, decay, highpass=True):
    count = int(seconds * RATE)
    shape = envelope(count, 0.001, decay)
    out = array.array("d", bytes(8 * count))
    previous = 0.0
    for i in range(count):
        value = rng.uniform(-1.0, 1.0)
        # The difference of neighbours keeps the hiss and drops the thud.
        out[i] = (value - previous if highpass else value) * shape[i]
        previous = value
    return out


def kick(seconds=0.22):
    count = int(seconds * RATE)
    shape = envelope(count, 0.002, 0.07)
    out = array.array("d", bytes(8 * count))
    phase = 0.0
    for i in range(count):
        t = i / RATE
        frequency = 50.0 + 90.0 * math.exp(-t / 0.03)
        out[i] = math.sin(phase) * shape[i]
        phase += TAU * frequency / RATE
    return out


def one_pole_lowpass(samples, cutoff_hz, circular=False):
    """A gentle low-pass; circular runs over the buffer twice so that its
    start continues its end (no step at the loop point)."""
    alpha = 1.0 - math.exp(-TAU * cutoff_hz / RATE)
    state = 0.0
    passes = 2 if circular else 1
    out = array.array("d", bytes(8 * len(samples)))
    for _ in range(passes):
        for i, value in enumerate(samples):
            state += alpha * (value - state)
            out[i] = state
    return out


def echo(track, delay_seconds, feedback, wet):
    """A ping-pong echo that wraps around the loop."""
    delay = int(delay_seconds * RATE)
    length = track.length
    left, right = array.array("d", track.left), array.array("d", track.right)
    wet_left = array.array("d", bytes(8 * length))
    wet_right = array.array("d", bytes(8 * length))
    for _ in range(2):  # the second pass carries the echoes of the end into the start
        for i in range(length):
            j = (i - delay) % length
            wet_left[i] = (right[j] + wet_right[j]) * feedback
            wet_right[i] = (left[j] + wet_left[j]) * feedback
    for i in range(length):
        track.left[i] += wet * wet_left[i]
        track.right[i] += wet * wet_right[i]


def soften_loop_edges(track, seconds=0.006):
    """A few milliseconds of fade at both ends: whether the clip loops on
    itself or is started again a frame later, the seam makes no click."""
    count = int(seconds * RATE)
    for i in range(count):
        gain = i / count
        for channel in (track.left, track.right):
            channel[i] *= gain
            channel[track.length - 1 - i] *= gain


def normalise(track, peak):
    highest = max(max(abs(v) for v in track.left), max(abs(v) for v in track.right), 1e-9)
    gain = peak / highest
    for channel in (track.left, track.right):
        for i in range(track.length):
            channel[i] *= gain


def write_wav(path, track, stereo=True):
    with wave.open(path, "wb") as out:
        out.setnchannels(2 if stereo else 1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        frames = array.array("h")
        for i in range(track.length):
            left = max(-1.0, min(1.0, track.left[i]))
            if stereo:
                right = max(-1.0, min(1.0, track.right[i]))
                frames.append(int(round(left * 32767)))
                frames.append(int(round(right * 32767)))
            else:
                mono = max(-1.0, min(1.0, 0.5 * (track.left[i] + track.right[i])))
                frames.append(int(round(mono * 32767)))
        if sys.byteorder != "little":
            frames.byteswap()
        out.writeframes(frames.tobytes())


# ---------------------------------------------------------------- UI sounds

def ui_button_click():
    """A short, soft wooden tick: a quick downward blip over a touch of hiss."""
    rng = random.Random(11)
    track = Track(0.09)
    track.add(0.0, sweep(1500.0, 900.0, 0.08, 0.001, 0.018, ((1, 1.0), (2.0, 0.25))), gain=0.8)
    track.add(0.0, noise_burst(rng, 0.02, 0.004), gain=0.12)
    normalise(track, 0.7)
    return track


def ui_open_popup():
    """A bright rising glide that lands on two bell notes (a fifth apart)."""
    track = Track(0.42)
    track.add(0.0, sweep(420.0, 880.0, 0.14, 0.01, 0.09, ((1, 1.0), (2, 0.2))), gain=0.5)
    bell = ((1, 1.0), (2, 0.35), (3, 0.12), (4.2, 0.06))
    track.add(0.08, tone(note_frequency(79), 0.32, bell, 0.003, 0.12), gain=0.45)  # G5
    track.add(0.13, tone(note_frequency(84), 0.29, bell, 0.003, 0.12), gain=0.4)  # C6
    normalise(track, 0.7)
    return track


def ui_close_popup():
    """The opening sound's mirror: two bell notes stepping down, then a short
    falling glide."""
    track = Track(0.36)
    bell = ((1, 1.0), (2, 0.35), (3, 0.12), (4.2, 0.06))
    track.add(0.0, tone(note_frequency(84), 0.2, bell, 0.003, 0.07), gain=0.4)  # C6
    track.add(0.05, tone(note_frequency(79), 0.22, bell, 0.003, 0.08), gain=0.42)  # G5
    track.add(0.08, sweep(820.0, 380.0, 0.2, 0.01, 0.07, ((1, 1.0), (2, 0.2))), gain=0.45)
    normalise(track, 0.65)
    return track


# ---------------------------------------------------------------- music

TEMPO = 120.0
BEAT = 60.0 / TEMPO
BARS = 16  # 32 seconds

# I - V - vi - IV in C major, one chord per bar; the melody takes chord and
# scale tones.
PROGRESSION = [
    (48, [60, 64, 67]),  # C
    (43, [59, 62, 67]),  # G
    (45, [60, 64, 69]),  # Am
    (41, [60, 65, 69]),  # F
]
PENTATONIC = [72, 74, 76, 79, 81, 84]

# Rhythm of the melody in eighth notes per bar: (eighth, length in eighths).
MELODY_RHYTHMS = [
    [(0, 2), (2, 1), (3, 1), (4, 2), (6, 2)],
    [(0, 1), (1, 1), (2, 2), (5, 1), (6, 2)],
    [(0, 3), (3, 1), (4, 1), (5, 1), (6, 2)],
    [(0, 2), (2, 2), (4, 4)],
]


def market_music_1():
    """A bright, light shop tune at 120 beats a minute: marimba melody,
    plucked off-beat chords, a round bass, soft kick, clap and shaker."""
    rng = random.Random(20261230)
    drums = Track(BARS * 4 * BEAT, circular=True)
    harmony = Track(BARS * 4 * BEAT, circular=True)
    lead = Track(BARS * 4 * BEAT, circular=True)

    marimba = ((1, 1.0), (4.0, 0.18), (10.0, 0.04))
    pluck = ((1, 1.0), (2, 0.45), (3, 0.2), (4, 0.1), (5, 0.05))
    bass_tone = ((1, 1.0), (2, 0.35), (3, 0.1))
    kick_sound = kick()
    melody_note = PENTATONIC[2]

    for bar in range(BARS):
        bar_start = bar * 4 * BEAT
        root, chord = PROGRESSION[bar % 4]
        section = bar // 4  # four sections of four bars

        # Drums: kick on 1 and 3, clap on 2 and 4 (from the second section),
        # shaker on every eighth with an accent off the beat.
        for beat in (0, 2):
            drums.add(bar_start + beat * BEAT, kick_sound, gain=0.45)
        if section >= 1:
            for beat in (1, 3):
                drums.add(bar_start + beat * BEAT, noise_burst(rng, 0.18, 0.045, highpass=False), gain=0.07)
                drums.add(bar_start + beat * BEAT, noise_burst(rng, 0.12, 0.03), gain=0.12)
        for eighth in range(8):
            accent = 0.06 if eighth % 2 else 0.035
            drums.add(bar_start + eighth * BEAT / 2, noise_burst(rng, 0.05, 0.012), gain=accent,
                      pan=0.35 if eighth % 2 else -0.2)

        # Bass: root on 1, fifth on the "and" of 2, root again on 3 and 4.
        for beat, interval, length in ((0, 0, 1.4), (1.5, 7, 0.45), (2, 0, 0.9), (3, 12, 0.9)):
            harmony.add(bar_start + beat * BEAT,
                        tone(note_frequency(root + interval), length * BEAT, bass_tone, 0.006, 0.35),
                        gain=0.32)

        # Chords: short plucks on the off-beats, spread a little in stereo.
        for beat in (0.5, 1.5, 2.5, 3.5):
            for voice, midi in enumerate(chord):
                harmony.add(bar_start + beat * BEAT, tone(note_frequency(midi), 0.35, pluck, 0.003, 0.09),
                            gain=0.085, pan=(voice - 1) * 0.4)

        # Melody: from the second bar on, a walk over the pentatonic scale
        # that leans on chord tones at the start of each note group.
        if bar == 0:
            continue
        rhythm = MELODY_RHYTHMS[(bar + section) % len(MELODY_RHYTHMS)]
        for index, (eighth, length) in enumerate(rhythm):
            if index == 0:
                candidates = [n for n in PENTATONIC if n % 12 in {c % 12 for c in chord}]
                melody_note = min(candidates, key=lambda n: abs(n - melody_note))
            else:
                position = PENTATONIC.index(melody_note) if melody_note in PENTATONIC else 2
                position = max(0, min(len(PENTATONIC) - 1, position + rng.choice((-1, -1, 1, 1, 2, -2))))
                melody_note = PENTATONIC[position]
            # The last bar of the loop ends on the tonic and lets it ring.
            if bar == BARS - 1 and index == len(rhythm) - 1:
                melody_note = 72
            seconds = max(length * BEAT / 2, 0.3)
            lead.add(bar_start + eighth * BEAT / 2, tone(note_frequency(melody_note), seconds, marimba, 0.002, 0.22),
                     gain=0.28, pan=0.1)

    echo(lead, 3 * BEAT / 4, 0.32, 0.55)
    music = Track(BARS * 4 * BEAT, circular=True)
    music.mix(drums, 1.0)
    music.mix(harmony, 1.0)
    music.mix(lead, 1.0)
    # Headroom for the ambience and the UI sounds on top.
    normalise(music, 0.6)
    soften_loop_edges(music)
    return music


# ---------------------------------------------------------------- ambience

def traffic():
    """Distant street traffic: a low rumble, cars passing left to right and
    back with their engine hum rising and falling, an odd far horn."""
    rng = random.Random(7)
    seconds = BARS * 4 * BEAT  # as long as the song, so both start together
    track = Track(seconds, circular=True)

    rumble = array.array("d", (rng.uniform(-1.0, 1.0) for _ in range(track.length)))
    rumble = one_pole_lowpass(one_pole_lowpass(rumble, 180.0, circular=True), 120.0, circular=True)
    track.add(0.0, rumble, gain=2.2)

    start = 0.4
    while start < seconds:
        duration = rng.uniform(3.0, 5.5)
        count = int(duration * RATE)
        hum_hz = rng.uniform(55.0, 85.0)
        hiss = one_pole_lowpass(array.array("d", (rng.uniform(-1.0, 1.0) for _ in range(count))), 900.0)
        car = array.array("d", bytes(8 * count))
        phase = 0.0
        for i in range(count):
            x = i / count
            swell = math.sin(math.pi * x) ** 2
            # The pitch falls slightly as the car goes past.
            frequency = hum_hz * (1.06 - 0.12 * x)
            phase += TAU * frequency / RATE
            hum = math.sin(phase) + 0.4 * math.sin(2 * phase) + 0.2 * math.sin(3 * phase)
            car[i] = swell * (0.5 * hum + 2.0 * hiss[i])
        direction = rng.choice((-1, 1))
        # A few slices so the car moves across the stereo field.
        slices = 8
        slice_count = count // slices
        for s in range(slices):
            pan = direction * (-0.8 + 1.6 * (s + 0.5) / slices)
            piece = car[s * slice_count:(s + 1) * slice_count]
            track.add(start + s * slice_count / RATE, piece, gain=0.08, pan=pan)
        start += rng.uniform(2.0, 4.5)

    for horn_time in (9.3, 23.8):
        horn = tone(rng.uniform(380.0, 420.0), 0.35, ((1, 1.0), (2, 0.5), (3, 0.3)), 0.02, 0.3)
        track.add(horn_time, one_pole_lowpass(horn, 1200.0), gain=0.05, pan=rng.uniform(-0.6, 0.6))

    # Well under the music: a background to it, not a second layer.
    normalise(track, 0.15)
    soften_loop_edges(track)
    return track


# ---------------------------------------------------------------- main

SOUNDS = [
    ("ui_button_click", ui_button_click, False),
    ("ui_open_popup", ui_open_popup, False),
    ("ui_close_popup", ui_close_popup, False),
    ("market_music_1", market_music_1, True),
    ("traffic", traffic, True),
]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "assets", "audio"), help="folder for the .ogg files")
    parser.add_argument("--wav", help="also keep the WAV files in this folder")
    parser.add_argument("--only", help="make just this sound")
    arguments = parser.parse_args()

    encoder = shutil.which("oggenc")
    if not encoder:
        sys.exit("generate_sounds: oggenc is missing; install it with: apt-get install vorbis-tools")
    os.makedirs(arguments.out, exist_ok=True)
    with tempfile.TemporaryDirectory() as scratch:
        for name, make, stereo in SOUNDS:
            if arguments.only and name != arguments.only:
                continue
            wav_folder = arguments.wav or scratch
            os.makedirs(wav_folder, exist_ok=True)
            wav_path = os.path.join(wav_folder, name + ".wav")
            write_wav(wav_path, make(), stereo)
            ogg_path = os.path.join(arguments.out, name + ".ogg")
            # Quality 5 keeps the bells and the shaker clean; -Q: quiet.
            subprocess.run([encoder, "-Q", "-q", "5", "--serial", "1", "-o", ogg_path, wav_path], check=True)
            print("generate_sounds: wrote", os.path.relpath(ogg_path))


if __name__ == "__main__":
    main()
