#!/usr/bin/python3
"""Writes the catching round's art: assets/art/*.svg and assets/sprites_round.json.

Run from anywhere with Debian's python:  /usr/bin/python3 tools/art/round.py
Needs rsvg-convert (librsvg2-bin) and python3-pil to measure each sprite's visible box.
Options: --only NAME[,NAME...] writes just those sprites (the manifest is always whole).
"""

import io
import json
import os
import subprocess
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgkit import Doc  # noqa: E402
import round_snacks  # noqa: E402
import round_nets  # noqa: E402
import round_sky  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
ART = os.path.join(ASSETS, "art")


def render_alpha_box(svg_text, w, h, frames):
    """The union over frames of each frame's visible pixels, in frame pixels."""
    from PIL import Image
    png = subprocess.run(["rsvg-convert", "-f", "png"], input=svg_text.encode(), capture_output=True,
                         check=True).stdout
    img = Image.open(io.BytesIO(png)).convert("RGBA")
    alpha = img.getchannel("A").point(lambda a: 255 if a > 24 else 0)
    box = None
    for f in range(frames):
        b = alpha.crop((f * w, 0, (f + 1) * w, h)).getbbox()
        if b:
            box = b if box is None else (min(box[0], b[0]), min(box[1], b[1]), max(box[2], b[2]), max(box[3], b[3]))
    return list(box) if box else [0, 0, w, h]


def spills(draw, w, h):
    """How far a frame's drawing reaches outside its frame (it would show in the next one)."""
    from PIL import Image
    m = 40
    doc = Doc(w, h, 1)
    doc.add_frame(0, draw(doc))
    png = subprocess.run(["rsvg-convert", "-f", "png"], input=doc.text(m).encode(), capture_output=True,
                         check=True).stdout
    b = Image.open(io.BytesIO(png)).getchannel("A").point(lambda a: 255 if a > 24 else 0).getbbox()
    if not b:
        return 0
    over = {"left": m - b[0], "top": m - b[1], "right": b[2] - (w + m), "bottom": b[3] - (h + m)}
    return ", ".join(f"{k} {v}" for k, v in over.items() if v > 0)


def build(sprite):
    """One sprite entry: writes its SVG file(s), returns the manifest entry."""
    name, w, h, origin, frames = sprite["name"], sprite["w"], sprite["h"], sprite["origin"], sprite["frames"]
    if sprite.get("file_per_frame"):
        arts = []
        for i, draw in enumerate(frames):
            doc = Doc(w, h, 1)
            doc.add_frame(0, draw(doc))
            rel = f"art/{name}_{i}.svg"
            write(rel, doc.text())
            arts.append(rel)
        art, bbox = arts, [0, 0, w, h]
    else:
        doc = Doc(w, h, len(frames))
        for i, draw in enumerate(frames):
            doc.add_frame(i, draw(doc))
            over = spills(draw, w, h)
            if over:
                print(f"warning: {name} frame {i} spills outside its frame: {over} px")
        art = f"art/{name}.svg"
        text = doc.text()
        write(art, text)
        if len(text) > 40000:
            print(f"warning: {name} is {len(text)} bytes")
        bbox = sprite.get("bbox") or render_alpha_box(text, w, h, len(frames))
        grab = sprite.get("grab")
        if grab is not None:
            bbox = grab(bbox)
    return {"name": name, "art": art, "width": w, "height": h, "frames": len(frames),
            "origin": list(origin), "fps": sprite.get("fps", 0), "bbox": bbox}


def write(rel, text):
    path = os.path.join(ASSETS, rel)
    with open(path, "w") as f:
        f.write(text)


def all_sprites():
    out = []
    for name, w, h, origin, frames in round_snacks.snack_sprites():
        out.append({"name": name, "w": w, "h": h, "origin": origin, "frames": frames})
    out += round_nets.net_sprites()
    out += round_sky.sky_sprites()
    return out


def main(argv):
    only = None
    if len(argv) > 2 and argv[1] == "--only":
        only = set(argv[2].split(","))
    os.makedirs(ART, exist_ok=True)
    manifest_path = os.path.join(ASSETS, "sprites_round.json")
    old = {}
    if only and os.path.exists(manifest_path):
        with open(manifest_path) as f:
            old = {s["name"]: s for s in json.load(f)["sprites"]}
    entries = []
    for s in all_sprites():
        if only and s["name"] not in only and s["name"] in old:
            entries.append(old[s["name"]])
        else:
            entries.append(build(s))
    with open(manifest_path, "w") as f:
        f.write('{"sprites": [\n')
        f.write(",\n".join("  " + json.dumps(e) for e in entries))
        f.write("\n]}\n")
    print(f"{len(entries)} sprites")


if __name__ == "__main__":
    main(sys.argv)
