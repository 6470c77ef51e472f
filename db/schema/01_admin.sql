-- Administration: version marker, module versions, synchronisation state, function locks,
-- users and their rights, hidden structure elements, launch tickets and the options row.
-- Loaded first; every later file may rely on these tables.

CREATE TABLE ADostep (
  Wersja   VARCHAR(10) NOT NULL,
  Blokada  INTEGER DEFAULT 0 NOT NULL
);

CREATE TABLE AWersjaMod (
  Modul  VARCHAR(32) NOT NULL,
  Numer  INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT PK_AWersjaMod PRIMARY KEY (Modul)
);

-- Rows written by the suite's synchronisation; DATASYNCHR NULL marks pending data.
CREATE TABLE ASYNSTANBAZY (
  Id          INTEGER NOT NULL,
  DATASYNCHR  TIMESTAMP,
  CONSTRAINT PK_ASYNSTANBAZY PRIMARY KEY (Id)
);
CREATE SEQUENCE GenASYNSTANBAZY;

-- One row per held function lock: inserted on take, deleted on release. IdPolaczenia is the
-- attachment (CURRENT_CONNECTION) that holds it; a lock whose attachment is gone is free. Rows of
-- the suite's other programs leave it NULL.
CREATE TABLE AdminBlock (
  Id            INTEGER NOT NULL,
  CompName      VARCHAR(64) NOT NULL,
  CzasRozp      TIMESTAMP,
  CzasZak       TIMESTAMP,
  RodzBlok      INTEGER NOT NULL,
  FunkBlok      INTEGER NOT NULL,
  IdPolaczenia  BIGINT,
  CONSTRAINT PK_AdminBlock PRIMARY KEY (Id)
);
CREATE INDEX IX_AdminBlock_Rodz ON AdminBlock (RodzBlok, CompName);
CREATE SEQUENCE GenAdminBlock;

-- The bits held by the open rows of AdminBlock, one row per (kind, bit). The primary key makes
-- a take atomic: an INSERT into AdminBlock whose mask shares a bit with an open lock of another
-- holder fails with a duplicate key (-803), or with a lock conflict (-913) while the other take
-- is not committed yet. A holder is a computer and its attachment: its own locks do not block it
-- (Ile counts them), another program of the same computer is another holder.
CREATE TABLE AdminBlockBit (
  RodzBlok      INTEGER NOT NULL,
  Bit           INTEGER NOT NULL,
  CompName      VARCHAR(64) NOT NULL,
  Ile           INTEGER DEFAULT 1 NOT NULL,
  IdPolaczenia  BIGINT,
  CONSTRAINT PK_AdminBlockBit PRIMARY KEY (RodzBlok, Bit)
);

CREATE TABLE APRAWADOSTEPU (
  Id            INTEGER NOT NULL,
  NAZWAUZYTK    VARCHAR(16) NOT NULL,
  IMIE          VARCHAR(40),
  NAZWISKO      VARCHAR(60),
  HASLO         VARCHAR(255),
  ZmianaHasla   DATE,
  AZAKL         SMALLINT DEFAULT 0 NOT NULL,
  ACZYN         SMALLINT DEFAULT 0 NOT NULL,
  ACZYNSTAN     SMALLINT DEFAULT 0 NOT NULL,
  ASWIAD        SMALLINT DEFAULT 0 NOT NULL,
  AOCHRONY      SMALLINT DEFAULT 0 NOT NULL,
  APRAWDOPOD    SMALLINT DEFAULT 0 NOT NULL,
  AOSOB         SMALLINT DEFAULT 0 NOT NULL,
  AZAWODY       SMALLINT DEFAULT 0 NOT NULL,
  ACZYNNOSCI    SMALLINT DEFAULT 0 NOT NULL,
  AARCHIWUM     SMALLINT DEFAULT 0 NOT NULL,
  AWYPADKI      SMALLINT DEFAULT 0 NOT NULL,
  PSESJA        SMALLINT DEFAULT 0 NOT NULL,
  PCHEM         SMALLINT DEFAULT 0 NOT NULL,
  PPYLY         SMALLINT DEFAULT 0 NOT NULL,
  PBIOL         SMALLINT DEFAULT 0 NOT NULL,
  PHALAS        SMALLINT DEFAULT 0 NOT NULL,
  POSWIETL      SMALLINT DEFAULT 0 NOT NULL,
  PDRGAN        SMALLINT DEFAULT 0 NOT NULL,
  PPROMIEN      SMALLINT DEFAULT 0 NOT NULL,
  PELEKTROM     SMALLINT DEFAULT 0 NOT NULL,
  PMIKROKL      SMALLINT DEFAULT 0 NOT NULL,
  PMECH         SMALLINT DEFAULT 0 NOT NULL,
  PWYBPOZ       SMALLINT DEFAULT 0 NOT NULL,
  POBCSTAT      SMALLINT DEFAULT 0 NOT NULL,
  PMONOTYP      SMALLINT DEFAULT 0 NOT NULL,
  PWYSFIZ       SMALLINT DEFAULT 0 NOT NULL,
  POBCPSYCH     SMALLINT DEFAULT 0 NOT NULL,
  PSRODOCHR     SMALLINT DEFAULT 0 NOT NULL,
  PMETPOM       SMALLINT DEFAULT 0 NOT NULL,
  PWYPADCHOR    SMALLINT DEFAULT 0 NOT NULL,
  PDODINFOR     SMALLINT DEFAULT 0 NOT NULL,
  PPROFMED      SMALLINT DEFAULT 0 NOT NULL,
  PPROFTECH     SMALLINT DEFAULT 0 NOT NULL,
  PPROFORG      SMALLINT DEFAULT 0 NOT NULL,
  WKARTPOMP     SMALLINT DEFAULT 0 NOT NULL,
  WKARTPOMS     SMALLINT DEFAULT 0 NOT NULL,
  WZESTZBPOM    SMALLINT DEFAULT 0 NOT NULL,
  WKARTABEZP    SMALLINT DEFAULT 0 NOT NULL,
  WZ10          SMALLINT DEFAULT 0 NOT NULL,
  WINNE         SMALLINT DEFAULT 0 NOT NULL,
  WSKWPROTPW    SMALLINT DEFAULT 0 NOT NULL,
  WZESTZBWYP    SMALLINT DEFAULT 0 NOT NULL,
  WZESTSTATW    SMALLINT DEFAULT 0 NOT NULL,
  DDobor        SMALLINT DEFAULT 0 NOT NULL,
  DWybor        SMALLINT DEFAULT 0 NOT NULL,
  DWydruk       SMALLINT DEFAULT 0 NOT NULL,
  BAdmin        SMALLINT DEFAULT 0 NOT NULL,
  BStanow       SMALLINT DEFAULT 0 NOT NULL,
  BUzytk        SMALLINT DEFAULT 0 NOT NULL,
  BWydruk       SMALLINT DEFAULT 0 NOT NULL,
  PPRAD         SMALLINT DEFAULT 0 NOT NULL,
  WWydrZal      SMALLINT DEFAULT 0 NOT NULL,
  RDODCZYNCHEM  SMALLINT DEFAULT 0 NOT NULL,
  RKOPDANERYZ   SMALLINT DEFAULT 0 NOT NULL,
  BKOPDANEBHP   SMALLINT DEFAULT 0 NOT NULL,
  AWydruk       SMALLINT DEFAULT 0 NOT NULL,
  PUsunSesja    SMALLINT DEFAULT 0 NOT NULL,
  RDodLab       SMALLINT DEFAULT 0 NOT NULL,
  APrzywroc     SMALLINT DEFAULT 0 NOT NULL,
  ASYNCHO       SMALLINT DEFAULT 0 NOT NULL,
  LObieg        SMALLINT DEFAULT 0 NOT NULL,
  RWlasneKRT    SMALLINT DEFAULT 0 NOT NULL,
  RWlasneCzynn  SMALLINT DEFAULT 0 NOT NULL,
  PWlasneCzynn  SMALLINT DEFAULT 0 NOT NULL,
  POper         SMALLINT DEFAULT 0 NOT NULL,
  ABlokWypadki  SMALLINT DEFAULT 0 NOT NULL,
  AOsobWysw     SMALLINT DEFAULT 0 NOT NULL,
  RRiskScore    SMALLINT DEFAULT 0 NOT NULL,
  CONSTRAINT PK_APRAWADOSTEPU PRIMARY KEY (Id),
  CONSTRAINT UQ_APRAWADOSTEPU_Nazwa UNIQUE (NAZWAUZYTK)
);
CREATE SEQUENCE GenAPrawaDostepu;

-- Structure elements hidden from a user (with their subtrees).
CREATE TABLE ADostepStrukt (
  IdStrukt  INTEGER NOT NULL,
  IdUzytk   INTEGER NOT NULL,
  CONSTRAINT PK_ADostepStrukt PRIMARY KEY (IdStrukt, IdUzytk)
);

-- One-time launch tickets of the automatic login: the hash of a random ticket, the user it logs
-- in and its expiry. The program deletes a ticket when it checks it.
CREATE TABLE ALoginTicket (
  TicketHash  VARCHAR(128) NOT NULL,
  UserId      INTEGER NOT NULL,
  ExpiresAt   TIMESTAMP NOT NULL,
  CONSTRAINT PK_ALoginTicket PRIMARY KEY (TicketHash)
);

-- The options row (one row).
CREATE TABLE OPARAM (
  PolitykaHasel     INTEGER DEFAULT 0,
  PozUfnosc         VARCHAR(250),
  StopkaOg          VARCHAR(100),
  TxtTerminAuto     VARCHAR(32),
  TxtTerminWlasny   VARCHAR(32),
  ORiskScoreSkutki  INTEGER DEFAULT 0,
  ORiskScoreInfo    VARCHAR(100),
  PathObieg         VARCHAR(255),
  WydrTytSpraw      VARCHAR(64),
  KBPODPFRM         VARCHAR(512)
);

SET TERM ^ ;

CREATE TRIGGER ASYNSTANBAZY_BI FOR ASYNSTANBAZY ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.Id IS NULL OR NEW.Id = 0) THEN NEW.Id = NEXT VALUE FOR GenASYNSTANBAZY;
END^

CREATE TRIGGER AdminBlock_BI FOR AdminBlock ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.Id IS NULL OR NEW.Id = 0) THEN NEW.Id = NEXT VALUE FOR GenAdminBlock;
END^

CREATE TRIGGER APRAWADOSTEPU_BI FOR APRAWADOSTEPU ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.Id IS NULL OR NEW.Id = 0) THEN NEW.Id = NEXT VALUE FOR GenAPrawaDostepu;
END^

-- Keeps AdminBlockBit in step with the open rows of AdminBlock (CzasZak NULL).
CREATE TRIGGER AdminBlock_Bits FOR AdminBlock ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 10 AS
DECLARE VARIABLE b INTEGER;
BEGIN
  IF (NOT INSERTING) THEN
  BEGIN
    IF (OLD.CzasZak IS NULL AND OLD.FunkBlok > 0) THEN
    BEGIN
      b = 1;
      WHILE (b <= OLD.FunkBlok AND b > 0) DO
      BEGIN
        IF (BIN_AND(OLD.FunkBlok, b) <> 0) THEN
        BEGIN
          UPDATE AdminBlockBit SET Ile = Ile - 1
            WHERE RodzBlok = OLD.RodzBlok AND Bit = :b AND CompName = OLD.CompName
              AND IdPolaczenia IS NOT DISTINCT FROM OLD.IdPolaczenia;
          DELETE FROM AdminBlockBit
            WHERE RodzBlok = OLD.RodzBlok AND Bit = :b AND CompName = OLD.CompName
              AND IdPolaczenia IS NOT DISTINCT FROM OLD.IdPolaczenia AND Ile <= 0;
        END
        IF (b >= 1073741824) THEN b = 0; ELSE b = b * 2;
      END
    END
  END
  IF (NOT DELETING) THEN
  BEGIN
    IF (NEW.CzasZak IS NULL AND NEW.FunkBlok > 0) THEN
    BEGIN
      b = 1;
      WHILE (b <= NEW.FunkBlok AND b > 0) DO
      BEGIN
        IF (BIN_AND(NEW.FunkBlok, b) <> 0) THEN
        BEGIN
          UPDATE AdminBlockBit SET Ile = Ile + 1
            WHERE RodzBlok = NEW.RodzBlok AND Bit = :b AND CompName = NEW.CompName
              AND IdPolaczenia IS NOT DISTINCT FROM NEW.IdPolaczenia;
          IF (ROW_COUNT = 0) THEN
            INSERT INTO AdminBlockBit (RodzBlok, Bit, CompName, Ile, IdPolaczenia)
              VALUES (NEW.RodzBlok, :b, NEW.CompName, 1, NEW.IdPolaczenia);
        END
        IF (b >= 1073741824) THEN b = 0; ELSE b = b * 2;
      END
    END
  END
END^

SET TERM ; ^
