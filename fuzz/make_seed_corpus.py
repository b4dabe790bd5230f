#!/usr/bin/env python3
"""Makes the fuzzer's seed corpus from the shipped recordings.

Each seed keeps every chunk of its recording in order (the odd-length list, the sampler
and info chunks) with the sample data cut to 16 bytes, so the seeds are small and the
fuzzer starts from the shapes the module really meets.

    python3 fuzz/make_seed_corpus.py
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
SOUNDS = os.path.join(HERE, "..", "resources", "sounds")
CORPUS = os.path.join(HERE, "corpus")


def chunks(data):
    at = 12
    while at + 8 <= len(data):
        chunk_id = data[at:at + 4]
        length = struct.unpack_from("<I", data, at + 4)[0]
        yield chunk_id, data[at + 8:at + 8 + length]
        at += 8 + length + (length & 1)


def seed(data):
    body = b"WAVE"
    for chunk_id, chunk_body in chunks(data):
        if chunk_id == b"data":
            chunk_body = chunk_body[:16]
        body += chunk_id + struct.pack("<I", len(chunk_body)) + chunk_body + (b"\0" if len(chunk_body) % 2 else b"")
    return b"RIFF" + struct.pack("<I", len(body)) + body


def main():
    os.makedirs(CORPUS, exist_ok=True)
    for name in sorted(os.listdir(SOUNDS)):
        if name.endswith(".wav"):
            with open(os.path.join(SOUNDS, name), "rb") as f:
                data = f.read()
            with open(os.path.join(CORPUS, name), "wb") as f:
                f.write(seed(data))


if __name__ == "__main__":
    main()
