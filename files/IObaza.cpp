// Profiles catalogue reader (being written).
