-- Work tables: the rows of the assessment of one employee at several workstations (per computer
-- and per attachment: IdPolaczenia = CURRENT_CONNECTION of the program that made them, so two
-- programs on one computer keep apart), and the per-connection id lists (global temporary tables; each attachment sees
-- only its own rows, which stay until it deletes them or disconnects).

CREATE SEQUENCE GenWOcenaWiele;
CREATE TABLE WOcenaWiele (
  ID           INTEGER NOT NULL,
  STANSKROT    VARCHAR(100),
  CZYNNIK      VARCHAR(255),
  OCENCZYNN    SMALLINT DEFAULT 1,
  KROTNOSC     FLOAT,
  OCENAKOMP    VARCHAR(25),
  OCENAKONC    VARCHAR(25),
  IDSTAN       INTEGER,
  IDPRAC       INTEGER,
  IDCZYNN      INTEGER,
  IDSESPOM     INTEGER,
  IDPCZYNNSES  INTEGER,
  NAZWASES     VARCHAR(30),
  DATAZATR     TIMESTAMP,
  DATAZAK      TIMESTAMP,
  DATASES      TIMESTAMP,
  DATAPOM      TIMESTAMP,
  MIERZONY     SMALLINT,
  OCENAKOMP_I  SMALLINT,
  OCENAKONC_I  SMALLINT,
  TYPCZYNN     SMALLINT DEFAULT 0,
  CZYSUM       SMALLINT DEFAULT 0,
  COMPNAME     CHAR(15) NOT NULL,
  IDPOLACZENIA BIGINT,
  CONSTRAINT PK_WOcenaWiele PRIMARY KEY (ID)
);
CREATE INDEX IX_WOcenaWiele_Comp ON WOcenaWiele (COMPNAME);
CREATE INDEX IX_WOcenaWiele_Pol ON WOcenaWiele (IDPOLACZENIA);

-- Workstation ids of the main window's structure node (one column IdPom).
CREATE GLOBAL TEMPORARY TABLE TMPIDSTAN (
  IdPom  INTEGER NOT NULL
) ON COMMIT PRESERVE ROWS;
CREATE INDEX IX_TMPIDSTAN ON TMPIDSTAN (IdPom);

-- Ids with their position, for reports that keep an order.
CREATE GLOBAL TEMPORARY TABLE TMPIDPOZ (
  Id   INTEGER NOT NULL,
  Poz  INTEGER NOT NULL
) ON COMMIT PRESERVE ROWS;
CREATE INDEX IX_TMPIDPOZ ON TMPIDPOZ (Id);

SET TERM ^ ;

CREATE TRIGGER WOcenaWiele_BI FOR WOcenaWiele ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL OR NEW.ID = 0) THEN NEW.ID = NEXT VALUE FOR GenWOcenaWiele;
END^

SET TERM ; ^
