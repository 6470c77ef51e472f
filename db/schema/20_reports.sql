-- Summary reports: the years whose employment figures were carried over, and the per-connection
-- list of the factors a report was limited to (a global temporary table; each attachment sees
-- only its own rows, which stay until it deletes them or disconnects).

-- A row marks a year whose employment figures were carried over from the year before.
CREATE TABLE OAktZatr (
  Rok  INTEGER NOT NULL,
  CONSTRAINT PK_OAktZatr PRIMARY KEY (Rok)
);

-- The factor ids chosen in a report dialog.
CREATE GLOBAL TEMPORARY TABLE TMPIDCZYNN (
  IdCzynn  INTEGER NOT NULL
) ON COMMIT PRESERVE ROWS;
CREATE INDEX IX_TMPIDCZYNN ON TMPIDCZYNN (IdCzynn);
