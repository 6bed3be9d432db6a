namespace eng { const char* version() { return "0.1"; } }
