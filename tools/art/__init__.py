"""The drawings: functions that return SVG text. docs/art.md is the guide."""
