// The shared action macros; the building ones are the reader's primitives.
#define BUILD(target, kind, ...) (target).node = Build((kind), __VA_ARGS__)
#define WRAP(v, kind) (v).node = Build((kind), (v))
#define RENAME_KEYWORDS(v) RenameKeywords((v))
#define MESSAGE(v, severity, text) AddMessage((v), (severity), (text))
#define SUPPORTED(v, version, text) Supported((v), (version), (text))
