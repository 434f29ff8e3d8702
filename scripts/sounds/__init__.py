"""Synthesis of the sounds and the music; see scripts/make_sounds.py."""
