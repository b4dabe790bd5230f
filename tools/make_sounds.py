#!/usr/bin/env python3
"""Makes the sixteen cockpit recordings in resources/sounds/.

Tones, horns, bells, hiss and air noise are synthesised here; the three take-off
call-outs are spoken by espeak-ng and resampled by sox (both Debian packages, needed
only to run this script, never by the build). Every run gives the same bytes: the
noise comes from seeded generators and sox runs without dither.

Each file is a RIFF/WAVE with a 16-byte PCM "fmt " chunk and exactly the frames its
length asks for. The looping sounds carry a sampler ("smpl") chunk after the data,
the call-outs an INFO list after the data, and CLICK an odd-length INFO list before
the data, so the module's chunk walk meets its skips and its pad byte in the shipped
files themselves.

    python3 tools/make_sounds.py [output directory]
"""
import math
import os
import random
import struct
import subprocess
import sys
import tempfile

TAU = 2.0 * math.pi


# --- Envelopes and little filters ------------------------------------------------

def decay(t, time_constant):
    return math.exp(-t / time_constant)


def attack(t, seconds):
    return min(1.0, t / seconds) if seconds > 0 else 1.0


def fade_out(frames, seconds, rate):
    n = min(len(frames), int(seconds * rate))
    for i in range(n):
        frames[len(frames) - n + i] *= (n - 1 - i) / n


class OnePole:
    """A one-pole low-pass; its complement gives a high-pass."""

    def __init__(self, cutoff_hz, rate):
        self.k = 1.0 - math.exp(-TAU * cutoff_hz / rate)
        self.y = 0.0

    def low(self, x):
        self.y += self.k * (x - self.y)
        return self.y

    def high(self, x):
        return x - self.low(x)


def normalise(frames, peak):
    top = max(abs(x) for x in frames) or 1.0
    return [x * peak / top for x in frames]


def crossfade_loop(frames, overlap):
    """Blends the tail into the head so that the sound loops without a step."""
    body = frames[: len(frames) - overlap]
    for i in range(overlap):
        w = i / overlap
        body[i] = body[i] * w + frames[len(frames) - overlap + i] * (1.0 - w)
    return body


# --- The sounds ------------------------------------------------------------------

def click(rate, n):
    rng = random.Random(1)
    out = []
    for i in range(n):
        t = i / rate
        burst = rng.uniform(-1, 1) * decay(t, 0.0015)
        ring = (math.sin(TAU * 2600 * t) + 0.6 * math.sin(TAU * 4100 * t)) * decay(t, 0.006)
        out.append(burst + ring)
    return normalise(out, 0.8)


def chime(fundamental):
    def make(rate, n):
        partials = [(1.0, 1.0, 0.40), (2.0, 0.35, 0.25), (3.0, 0.12, 0.15), (4.2, 0.05, 0.08)]
        out = []
        for i in range(n):
            t = i / rate
            x = sum(a * math.sin(TAU * fundamental * m * t) * decay(t, tc) for m, a, tc in partials)
            out.append(x * attack(t, 0.004))
        fade_out(out, 0.03, rate)
        return normalise(out, 0.8)
    return make


def gong(rate, n):
    partials = [(1.00, 1.0, 0.60), (1.48, 0.6, 0.45), (2.03, 0.5, 0.35), (2.71, 0.3, 0.25), (3.60, 0.2, 0.18)]
    base = 176.0
    out = []
    for i in range(n):
        t = i / rate
        beat = 1.0 + 0.15 * math.sin(TAU * 3.0 * t)
        x = sum(a * math.sin(TAU * base * m * t + m) * decay(t, tc) for m, a, tc in partials)
        out.append(x * beat * attack(t, 0.008))
    fade_out(out, 0.04, rate)
    return normalise(out, 0.85)


def horn(frequencies, harmonics):
    """A continuous horn; the frequencies are whole cycles of the length, so it loops."""
    def make(rate, n):
        seconds = n / rate
        cycles = [round(f * seconds) / seconds for f in frequencies]
        out = []
        for i in range(n):
            t = i / rate
            x = 0.0
            for f in cycles:
                x += sum(math.sin(TAU * f * h * t) / h for h in range(1, harmonics * 2, 2) if f * h < rate / 2.5)
            out.append(x)
        return normalise(out, 0.7)
    return make


def fire_bell(rate, n):
    strikes = 18  # whole strikes over the length: it loops
    period = n / strikes
    partials = [(2350.0, 1.0), (3900.0, 0.5), (5800.0, 0.3)]
    out = []
    for i in range(n):
        t = i / rate
        since = (i % period) / rate
        x = sum(a * math.sin(TAU * f * t) for f, a in partials)
        out.append(x * decay(since, 0.035))
    return normalise(out, 0.8)


def brake_hiss(rate, n):
    rng = random.Random(7)
    hp = OnePole(1500.0, rate)
    lp = OnePole(6000.0, rate)
    overlap = rate // 10
    raw = []
    for i in range(n + overlap):
        t = i / rate
        swell = 0.85 + 0.15 * math.sin(TAU * 0.7 * t)
        raw.append(lp.low(hp.high(rng.uniform(-1, 1))) * swell)
    return normalise(crossfade_loop(raw, overlap), 0.6)


def rattle(rate, n):
    rng = random.Random(11)
    teeth = 61
    period = n / teeth
    out = []
    for i in range(n):
        t = i / rate
        since = (i % period) / rate
        strength = 0.7 + 0.3 * math.sin(i // period * 2.3)
        x = (math.sin(TAU * 3100 * t) + rng.uniform(-0.5, 0.5)) * decay(since, 0.004) * strength
        out.append(x)
    return normalise(out, 0.8)


def guard_clack(rate, n):
    rng = random.Random(3)
    partials = [(1830.0, 1.0), (3120.0, 0.8), (4710.0, 0.6), (6930.0, 0.4)]
    out = []
    for i in range(n):
        t = i / rate
        ring = sum(a * math.sin(TAU * f * t) for f, a in partials) * decay(t, 0.012)
        out.append(ring + rng.uniform(-1, 1) * decay(t, 0.002) * 2.0)
    fade_out(out, 0.005, rate)
    return normalise(out, 0.8)


def air_noise(level, hum_hz, seed):
    """Stereo air-conditioning noise; level(t) and hum_hz(t) shape starts and stops."""
    def make(rate, n):
        channels = []
        for c in range(2):
            rng = random.Random(seed + c)
            lp1 = OnePole(900.0, rate)
            lp2 = OnePole(2500.0, rate)
            phase = 0.0
            out = []
            for i in range(n):
                t = i / rate
                f = hum_hz(t)
                phase += TAU * f / rate
                noise = lp2.low(lp1.low(rng.uniform(-1, 1)) * 3.0)
                hum = 0.25 * math.sin(phase) + 0.1 * math.sin(2 * phase) if f > 0 else 0.0
                out.append((noise + hum) * level(t))
            channels.append(out)
        return channels
    return make


def steady_air(rate, n):
    overlap = rate // 5
    left, right = air_noise(lambda t: 1.0, lambda t: 120.0, 21)(rate, n + overlap)
    left, right = crossfade_loop(left, overlap), crossfade_loop(right, overlap)
    return normalise_pair(left, right, 0.5)


def air_starting(rate, n):
    spool = 4.5
    level = lambda t: min(1.0, t / spool) ** 1.5
    hum = lambda t: 120.0 * min(1.0, 0.2 + 0.8 * t / spool)
    return normalise_pair(*air_noise(level, hum, 31)(rate, n), 0.5)


def air_stopping(rate, n):
    run_down = 4.8
    level = lambda t: max(0.0, 1.0 - t / run_down) ** 1.5
    hum = lambda t: 120.0 * max(0.0, 1.0 - t / run_down)
    left, right = air_noise(level, hum, 41)(rate, n)
    return normalise_pair(left, right, 0.5)


def normalise_pair(left, right, peak):
    top = max(max(abs(x) for x in left), max(abs(x) for x in right)) or 1.0
    return [x * peak / top for x in left], [x * peak / top for x in right]


def spoken(words):
    """espeak-ng speaks at 22050 Hz; sox brings it to the file's rate, sped up if it is long."""
    def make(rate, n):
        with tempfile.TemporaryDirectory() as tmp:
            voice = os.path.join(tmp, "voice.wav")
            subprocess.run(["espeak-ng", "-v", "en-gb", "-s", "165", "-p", "38", "-w", voice, words], check=True)
            raw = os.path.join(tmp, "raw.f32")
            fit = os.path.join(tmp, "fit.f32")
            subprocess.run(["sox", "-D", "-R", voice, "-r", str(rate), "-e", "floating-point", "-b", "32",
                            "-t", "raw", raw, "silence", "1", "0.01", "0.5%", "reverse", "silence", "1", "0.01",
                            "0.5%", "reverse"], check=True)
            frames = os.path.getsize(raw) // 4
            room = n - int(0.08 * rate)  # a little silence before and after
            source = raw
            if frames > room:
                subprocess.run(["sox", "-D", "-R", "-r", str(rate), "-e", "floating-point", "-b", "32", "-c", "1",
                                "-t", "raw", raw, "-t", "raw", fit, "tempo", "-s", f"{frames / room:.4f}"],
                               check=True)
                source = fit
            with open(source, "rb") as f:
                data = f.read()
        voice_frames = list(struct.unpack(f"<{len(data) // 4}f", data))[:room]
        lead = int(0.04 * rate)
        out = [0.0] * lead + voice_frames
        out += [0.0] * (n - len(out))
        return normalise(out[:n], 0.85)
    return make


# --- The table: name, channels, rate, bits, length, how it is made, extra chunks ------

SMPL_AFTER = "smpl after data"
INFO_AFTER = "INFO list after data"
ODD_BEFORE = "odd-length INFO list before data"

SOUNDS = [
    ("CLICK",       1, 22050, 16, 0.09, click,                              ODD_BEFORE),
    ("HI",          1, 22050, 16, 0.91, chime(1318.5),                      None),
    ("LO",          1, 22050, 16, 0.87, chime(987.8),                       None),
    ("GONGMONO",    1, 22050, 16, 0.99, gong,                               None),
    ("KLAXONCONT",  1, 22050, 16, 1.00, horn([420.0], 6),                   SMPL_AFTER),
    ("SONNERIE",    1, 22050, 16, 1.12, fire_bell,                          SMPL_AFTER),
    ("BRAKESSND",   1, 22050, 8,  3.11, brake_hiss,                         SMPL_AFTER),
    ("CRECELLE",    1, 22050, 16, 2.44, rattle,                             None),
    ("KLAXONGEAR",  1, 22050, 16, 1.29, horn([310.0, 388.0], 4),            SMPL_AFTER),
    ("CACHEMETAL",  1, 44100, 16, 0.06, guard_clack,                        None),
    ("V80KTS",      1, 11025, 8,  1.01, spoken("eighty knots"),             INFO_AFTER),
    ("V1KTS",       1, 11025, 8,  1.17, spoken("vee one"),                  INFO_AFTER),
    ("VRKTS",       1, 11025, 8,  1.14, spoken("rotate"),                   INFO_AFTER),
    ("AIRCOND",     2, 44100, 16, 3.01, steady_air,                         SMPL_AFTER),
    ("AIRCONDENT",  2, 44100, 16, 6.42, air_starting,                       None),
    ("AIRCONDSORT", 2, 44100, 16, 5.00, air_stopping,                       None),
]

SPOKEN_WORDS = {"V80KTS": "eighty knots", "V1KTS": "V one", "VRKTS": "rotate"}


# --- RIFF writing --------------------------------------------------------------------

def chunk(chunk_id, body):
    pad = b"\0" if len(body) % 2 else b""
    return chunk_id + struct.pack("<I", len(body)) + body + pad


def info_list(entries, pad_inner=True):
    inner = b""
    for key, text in entries:
        body = text.encode("ascii") + b"\0"
        inner += chunk(key, body) if pad_inner else key + struct.pack("<I", len(body)) + body
    return b"INFO" + inner


def sampler(frames, rate):
    # One forward loop over the whole sound, MIDI unity note 60.
    header = struct.pack("<9I", 0, 0, round(1e9 / rate), 60, 0, 0, 0, 1, 0)
    loop = struct.pack("<6I", 0, 0, 0, frames - 1, 0, 0)
    return header + loop


def sample_bytes(channels_frames, bits):
    interleaved = [x for frame in zip(*channels_frames) for x in frame]
    if bits == 16:
        return struct.pack(f"<{len(interleaved)}h", *(max(-32768, min(32767, round(x * 32767))) for x in interleaved))
    return bytes(max(0, min(255, round(x * 127) + 128)) for x in interleaved)


def wave_file(name, channels, rate, bits, frames, samples, extra):
    block_align = channels * bits // 8
    fmt = struct.pack("<HHIIHH", 1, channels, rate, rate * block_align, block_align, bits)
    before, after = b"", b""
    if extra == ODD_BEFORE:
        # The inner text is left unpadded so that the list itself has an odd length.
        before = chunk(b"LIST", info_list([(b"ISFT", "zentavio")], pad_inner=False))
    elif extra == INFO_AFTER:
        after = chunk(b"LIST", info_list([(b"INAM", SPOKEN_WORDS[name]), (b"ISFT", "zentavio")]))
    elif extra == SMPL_AFTER:
        after = chunk(b"smpl", sampler(frames, rate))
    body = b"WAVE" + chunk(b"fmt ", fmt) + before + chunk(b"data", samples) + after
    return b"RIFF" + struct.pack("<I", len(body)) + body


def main():
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "resources", "sounds")
    os.makedirs(out_dir, exist_ok=True)
    for name, channels, rate, bits, seconds, make, extra in SOUNDS:
        frames = round(seconds * rate)
        made = make(rate, frames)
        channel_frames = list(made) if channels == 2 else [made]
        assert len(channel_frames) == channels and all(len(c) == frames for c in channel_frames), name
        data = wave_file(name, channels, rate, bits, frames, sample_bytes(channel_frames, bits), extra)
        with open(os.path.join(out_dir, name + ".wav"), "wb") as f:
            f.write(data)
        print(f"{name:12} {channels} ch {rate:5} Hz {bits:2} bit {frames / rate:.3f} s {len(data):8} bytes")


if __name__ == "__main__":
    main()
