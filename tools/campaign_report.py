#!/usr/bin/env python3
"""Turns a campaign player's JSON report into a self-contained HTML page with SVG plots.

    python3 tools/campaign_report.py report.json [report.html]

The page has no scripts and loads nothing: the plots are drawn here as inline SVG. Rows
are the missions in play order; a mission played again after a loss keeps one row with its
tries counted.
"""

import html
import json
import sys

WIDTH, HEIGHT, PAD = 720, 220, 40
COLOURS = ["#2b7bb9", "#d9822b", "#3a9a4a", "#b93a3a", "#7b4ab9"]


def _scale(values, lo, hi, size, flip=False):
    span = (hi - lo) or 1.0
    out = [(v - lo) / span * size for v in values]
    return [size - v for v in out] if flip else out


def line_plot(title, xs, series):
    """series: list of (label, values); one polyline each over the shared xs."""
    if not xs:
        return f"<h2>{html.escape(title)}</h2><p>No rows.</p>"
    every = [v for _, values in series for v in values]
    lo, hi = min(every + [0]), max(every + [1])
    px = [PAD + x for x in _scale(xs, min(xs), max(xs), WIDTH - 2 * PAD)]
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" '
             f'viewBox="0 0 {WIDTH} {HEIGHT}" role="img" aria-label="{html.escape(title)}">',
             f'<rect width="{WIDTH}" height="{HEIGHT}" fill="#fafafa" stroke="#ccc"/>',
             f'<text x="{PAD}" y="14" font-size="11">{hi:g}</text>',
             f'<text x="{PAD}" y="{HEIGHT - 4}" font-size="11">{lo:g} · missions '
             f'{min(xs)}–{max(xs)}</text>']
    for i, (label, values) in enumerate(series):
        py = [PAD / 2 + y for y in _scale(values, lo, hi, HEIGHT - PAD, flip=True)]
        points = " ".join(f"{x:.1f},{y:.1f}" for x, y in zip(px, py))
        colour = COLOURS[i % len(COLOURS)]
        parts.append(f'<polyline fill="none" stroke="{colour}" stroke-width="1.5" points="{points}"/>')
        parts.append(f'<text x="{WIDTH - PAD - 120}" y="{16 + 14 * i}" font-size="12" '
                     f'fill="{colour}">{html.escape(label)}</text>')
    parts.append("</svg>")
    return f"<h2>{html.escape(title)}</h2>" + "".join(parts)


def table(rows):
    head = ["mission", "kind", "result", "tries", "moves", "game s", "gold before", "gold after",
            "cash before", "cash after", "bought"]
    keys = ["mission", "kind", "result", "tries", "moves", "gameSeconds", "goldBefore", "goldAfter",
            "cashBefore", "cashAfter"]
    out = ["<table><tr>" + "".join(f"<th>{h}</th>" for h in head) + "</tr>"]
    for row in rows:
        cells = [html.escape(f"{row[k]:.1f}" if isinstance(row.get(k), float) else str(row.get(k, "")))
                 for k in keys]
        if row.get("mission") == 0:
            cells[0] = f"survival ({row.get('wavesReached', 0)} waves)"

        cells.append(html.escape(", ".join(row.get("bought", []))))
        out.append("<tr>" + "".join(f"<td>{c}</td>" for c in cells) + "</tr>")
    out.append("</table>")
    return "".join(out)


def render(report):
    rows = [r for r in report.get("missions", []) if isinstance(r, dict)]
    # Survival rows (mission 0) get a plot of their own: the others run along the missions.
    missions = [r for r in rows if r.get("mission") != 0]
    survivals = [r for r in rows if r.get("mission") == 0]
    xs = [int(r.get("mission", i)) for i, r in enumerate(missions)]
    num = lambda key: [float(r.get(key, 0) or 0) for r in missions]  # noqa: E731
    totals = report.get("totals", {})
    freeze = report.get("freeze")
    summary = "".join(f"<li>{html.escape(str(k))}: {html.escape(str(v))}</li>"
                      for k, v in totals.items())
    body = [
        "<!doctype html><html><head><meta charset='utf-8'><title>Campaign report</title>",
        "<style>body{font-family:sans-serif;margin:2em}table{border-collapse:collapse;font-size:12px}"
        "td,th{border:1px solid #ccc;padding:2px 6px}</style></head><body>",
        f"<h1>Campaign report · seed {html.escape(str(report.get('seed', '')))}</h1>",
        f"<ul>{summary}</ul>",
    ]
    if freeze:
        body.append(f"<p><b>Freeze:</b> {html.escape(json.dumps(freeze))}</p>")
    body.append(line_plot("Gold and cash after each mission", xs,
                          [("gold", num("goldAfter")), ("cash x 100", [c * 100 for c in num("cashAfter")])]))
    body.append(line_plot("Hero ranks", xs, [("bob rank", num("bobRank")),
                                             ("health rank", num("bobHealthRank"))]))
    body.append(line_plot("Tries and moves per mission", xs, [("tries", num("tries")),
                                                               ("moves", num("moves"))]))
    body.append(line_plot("Game time per mission (s)", xs, [("game seconds", num("gameSeconds"))]))
    if survivals:
        body.append(line_plot("Survival: waves reached, by visit", list(range(1, len(survivals) + 1)),
                              [("waves", [float(r.get("wavesReached", 0) or 0) for r in survivals])]))
    body.append(table(rows))
    body.append("</body></html>")
    return "\n".join(body)


def main(argv):
    if len(argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 64
    try:
        with open(argv[1], encoding="utf-8") as f:
            report = json.load(f)
    except (OSError, ValueError) as e:
        print(f"campaign_report: {argv[1]}: {e}", file=sys.stderr)
        return 66
    if not isinstance(report, dict):
        print(f"campaign_report: {argv[1]}: not a report object", file=sys.stderr)
        return 65
    out = argv[2] if len(argv) > 2 else argv[1].rsplit(".", 1)[0] + ".html"
    with open(out, "w", encoding="utf-8") as f:
        f.write(render(report))
    print(out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
